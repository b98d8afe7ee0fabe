/*
 * Looks up the icon, shadow or presenter template set for a chip tag in a serialized list. A
 * missing entry is logged against the asset and handed back empty, so the caller has to cope with
 * it.
 */
#include "Match3/Hud/ChipTagAssets.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Strings/Format.h"
#include "Match3/ChipTags/ChipTag.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(ChipTagIconSettings);
// Adds no fields: the shadows use the inherited list and lookup, and are a type of their own so
// that both assets can be told apart.
KESTRANE_TYPE(ChipTagIconShadowSettings, ChipTagIconSettings);
KESTRANE_TYPE(ColorElementPresenterFactory);

void ChipTagIconSettings::Describe(Type<ChipTagIconSettings>& type) {
    type.Is<BaseScriptableObject>().Field("_chipTagIcons", &ChipTagIconSettings::_chipTagIcons);
}

std::shared_ptr<Sprite> ChipTagIconSettings::GetIcon(const std::shared_ptr<ChipTag>& tag) const {
    std::shared_ptr<Sprite> icon = _chipTagIcons.FindFirstOrDefault(tag);
    if (!icon) {
        Log::Error(Format("There is no icon for {0}", tag), this);
    }
    return icon;
}

void ColorElementPresenterFactory::Describe(Type<ColorElementPresenterFactory>& type) {
    type.Is<BaseScriptableObject>().Field("_colorElementPresenter",
                                          &ColorElementPresenterFactory::_colorElementPresenter);
}

Ref<GameObject> ColorElementPresenterFactory::GetElement(const std::shared_ptr<ChipTag>& tag) const {
    const Ref<GameObject> element = _colorElementPresenter.FindFirstOrDefault(tag);
    // An entry whose template is left unset ends here too, just like a tag with no entry.
    if (!element) {
        Log::Error(Format("There is no presenter for {0}", tag), this);
    }
    return element;
}

}
