/*
 * Holds the control settings of popup scenes and finds them by a linear search.
 */
#include "Core/Popups/PopupSettingsMap.h"

namespace Kestrane::Core::Runtime::inline Popups {

KESTRANE_TYPE(PopupSettingsMap);

void PopupSettingsMap::Describe(Type<PopupSettingsMap>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_popupSettings", &PopupSettingsMap::_popupSettings)
        .Field("_defaultSettings", &PopupSettingsMap::_defaultSettings);
}

void PopupSettingsMap::PopupSettings::Describe(Type<PopupSettings>& type) {
    type.Field("_popupScene", &PopupSettings::popupScene)
        .Field("_pushNewContext", &PopupSettings::isPushNewContext)
        .Field("_controlsMode", &PopupSettings::controlsMode);
}

// The first match wins, so a second entry for the same scene has no effect. The result refers into
// this asset rather than to a copy, so callers must not keep it past a change to the list.
const PopupSettingsMap::PopupSettings& PopupSettingsMap::GetSettings(const SceneReferencePtr& scene) const {
    const auto found = std::ranges::find_if(_popupSettings, [&](const PopupSettings& settings) {
        return KeyEqual<SceneReferencePtr>{}(settings.popupScene, scene);
    });
    return found == _popupSettings.end() ? _defaultSettings : *found;
}

}
