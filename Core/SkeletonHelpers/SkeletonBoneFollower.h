/*
 * Declares the follower, whose target is a skeleton together with a bone name; a method changes
 * the name alone.
 */
#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Engine {
class Canvas;
}

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

/// Keeps its object on a bone.
class SkeletonBoneFollower final : public BaseBehaviour {
public:
    static void Describe(Type<SkeletonBoneFollower>& type);

    void SetTargetBoneName(const std::string& boneName) { _targetBoneName = boneName; }

private:
    void Awake() override;
    void Update() override;
    Vector3 FollowPosition() const;

    Ref<Skeleton> _skeletonProvider;
    std::string _targetBoneName;
    // Null when no canvas is found at or above the object; the scale is then 1.
    Ref<Canvas> _canvas;
};

}
