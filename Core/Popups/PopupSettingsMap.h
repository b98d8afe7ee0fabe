#pragma once

#include "Core/GameControls/GameControlsMode.h"
#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline Popups {

/// What each popup does to the game controls while it is open. By default it locks them all.
class PopupSettingsMap final : public BaseScriptableObject {
public:
    struct PopupSettings {
        static void Describe(Type<PopupSettings>& type);

        SceneReferencePtr popupScene;
        bool isPushNewContext = true;
        GameControlsModePtr controlsMode;
    };

    static void Describe(Type<PopupSettingsMap>& type);

    const PopupSettings& GetSettings(const SceneReferencePtr& scene) const;

private:
    std::vector<PopupSettings> _popupSettings;
    PopupSettings _defaultSettings;
};

}
