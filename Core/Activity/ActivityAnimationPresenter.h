#pragma once

#include "Core/Activity/ActivityController.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class ISimpleAnimationPlayer;
enum class SimpleAnimationType;
}

namespace Kestrane::Core::Runtime::inline Activity {

/// Plays a controller's show animation, and keeps its objects on until the hide animation has stopped.
class ActivityAnimationPresenter final : public BaseBehaviour, public virtual IDisposable {
public:
    static void Describe(Type<ActivityAnimationPresenter>& type);

    void Dispose() override;

private:
    void OnEnable() override { TryShow(); }
    void OnDisable() override { ReleaseDeactivation(); }

    /// Subscribes on first use.
    Ref<ISimpleAnimationPlayer> Player();
    void TryShow();
    void OnDeactivating(const InvocationHandle& handle);
    void OnAnimationStopped(SimpleAnimationType type);
    void ReleaseDeactivation();

    Ref<ActivityController> _activityController;
    Ref<ISimpleAnimationPlayer> _animation;
    bool _isSubscribed = false;
    InvocationHandle _deactivationHandle;
};

}
