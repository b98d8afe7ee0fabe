#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"

namespace Kestrane::Engine {
class Sprite;
}

namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTag;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// The icon that stands for each chip tag on a goal.
class ChipTagIconSettings : public BaseScriptableObject {
public:
    using ChipTagIconList = KeyValueList<std::shared_ptr<ChipTag>, std::shared_ptr<Sprite>>;

    static void Describe(Type<ChipTagIconSettings>& type);

    /// Logs an error and gives null for a tag without one.
    std::shared_ptr<Sprite> GetIcon(const std::shared_ptr<ChipTag>& tag) const;

private:
    ChipTagIconList _chipTagIcons;
};

/// The shadows of those icons.
class ChipTagIconShadowSettings final : public ChipTagIconSettings {};

/// The template that presents each chip tag.
class ColorElementPresenterFactory final : public BaseScriptableObject {
public:
    using ColorElementPresenterList = KeyValueList<std::shared_ptr<ChipTag>, Ref<GameObject>>;

    static void Describe(Type<ColorElementPresenterFactory>& type);

    /// Logs an error and gives nothing for a tag without one.
    Ref<GameObject> GetElement(const std::shared_ptr<ChipTag>& tag) const;

private:
    ColorElementPresenterList _colorElementPresenter;
};

}
