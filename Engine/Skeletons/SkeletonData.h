#pragma once

#include "Engine/Animation/AnimationClip.h"

namespace Kestrane::Engine {

/// The named animations and skins of a skeleton. Both are clips; a skin's first frame dresses the slots.
class SkeletonData final : public Asset {
public:
    static void Describe(Type<SkeletonData>& type);

    /// Null if there is none.
    std::shared_ptr<AnimationClip> FindAnimation(std::string_view name) const { return _animations.Find(name); }
    std::shared_ptr<AnimationClip> FindSkin(std::string_view name) const { return _skins.Find(name); }

private:
    struct NamedClips {
        void Read(const ContentValue& content);
        std::shared_ptr<AnimationClip> Find(std::string_view name) const;

        std::vector<std::shared_ptr<AnimationClip>> list;
    };

    NamedClips _animations;
    NamedClips _skins;
};

}
