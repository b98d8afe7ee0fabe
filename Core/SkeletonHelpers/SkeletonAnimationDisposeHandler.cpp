/*
 * Remembers the starting animation and its loop flag in Awake and plays it again from the setup
 * pose on Dispose. Without a starting animation Dispose leaves the skeleton as it is.
 */
#include "Core/SkeletonHelpers/SkeletonAnimationDisposeHandler.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

KESTRANE_TYPE(SkeletonAnimationDisposeHandler, BaseBehaviour, IDisposable);

void SkeletonAnimationDisposeHandler::Dispose() {
    if (_animation && !_defaultAnim.empty()) {
        _animation->SetToSetupPose();
        _animation->GetState().SetAnimation(0, _defaultAnim, _isLoopedDefault);
    }
}

void SkeletonAnimationDisposeHandler::Awake() {
    _animation = GetComponent<SkeletonAnimation>();
    _defaultAnim = _animation->StartingAnimation();
    _isLoopedDefault = _animation->StartingLoop();
}

}
