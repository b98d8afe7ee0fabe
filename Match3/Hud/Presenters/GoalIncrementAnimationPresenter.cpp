/*
 * Plays the goal icon's clip each time the counter beside it finishes rolling up.
 */
#include "Match3/Hud/Presenters/GoalIncrementAnimationPresenter.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Match3/Hud/Presenters/CountedRequirementInstanceCounterPresenter.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(GoalIncrementAnimationPresenter);

void GoalIncrementAnimationPresenter::Describe(Type<GoalIncrementAnimationPresenter>& type) {
    type.Is<BaseBehaviour>().Requires<CountedRequirementInstanceCounterPresenter>().Field(
        "_animationGoalIcon", &GoalIncrementAnimationPresenter::_animationGoalIcon);
}

void GoalIncrementAnimationPresenter::Awake() {
    _requirementPresenter = GetComponent<CountedRequirementInstanceCounterPresenter>();
    // Subscribed from waking to destruction, so disabling this component does not stop it from
    // hearing the event.
    _requirementPresenter->IncrementCompleted += {this, &GoalIncrementAnimationPresenter::OnIncrementCompleted};
}

void GoalIncrementAnimationPresenter::OnDestroy() {
    if (_requirementPresenter) {
        _requirementPresenter->IncrementCompleted -= {this, &GoalIncrementAnimationPresenter::OnIncrementCompleted};
    }
}

void GoalIncrementAnimationPresenter::OnIncrementCompleted() {
    // A rise that completes while the clip is running is dropped, neither restarting the clip nor
    // queuing another run.
    if (!_animationGoalIcon->IsPlaying()) {
        _animationGoalIcon->Play();
    }
}

}
