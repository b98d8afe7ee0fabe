#pragma once

#include "Core/Core.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

/// Puts its object's skeleton back to its setup pose and starting animation when it is disposed.
class SkeletonAnimationDisposeHandler final : public BaseBehaviour, public virtual IDisposable {
public:
    void Dispose() override;

private:
    void Awake() override;

    Ref<SkeletonAnimation> _animation;
    std::string _defaultAnim;
    bool _isLoopedDefault = false;
};

}
