/*
 * Moves its object to a named bone at every Update. The bone is looked up by name each time, so a
 * changed name takes effect at the next one.
 */
#include "Core/SkeletonHelpers/SkeletonBoneFollower.h"

#include "Engine/Interface/Canvas.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

KESTRANE_TYPE(SkeletonBoneFollower);

void SkeletonBoneFollower::Describe(Type<SkeletonBoneFollower>& type) {
    type.Is<BaseBehaviour>()
        .Field("_skeletonProvider", &SkeletonBoneFollower::_skeletonProvider)
        .Field("_targetBoneName", &SkeletonBoneFollower::_targetBoneName)
        .Method("SetTargetBoneName", &SkeletonBoneFollower::SetTargetBoneName);
}

void SkeletonBoneFollower::Awake() {
    _canvas = GetComponentInParent<Canvas>();
}

void SkeletonBoneFollower::Update() {
    GetTransform()->SetPosition(FollowPosition());
}

Vector3 SkeletonBoneFollower::FollowPosition() const {
    const Ref<Transform> bone = _skeletonProvider ? _skeletonProvider->FindBone(_targetBoneName) : nullptr;
    // Without a skeleton or a matching bone the object stays where it is.
    if (!bone) {
        return GetTransform()->Position();
    }
    // Under a canvas with 100 pixels per unit, a bone at 0.5 lands at 50 in the skeleton's local
    // space.
    const float scale = _canvas ? _canvas->ReferencePixelsPerUnit() : 1;
    return _skeletonProvider->GetTransform()->TransformPoint(_skeletonProvider->BonePosition(*bone) * scale);
}

}
