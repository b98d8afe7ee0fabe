/*
 * Holds a goal's counter presenter and a clip player, with a private handler and overrides for the
 * start and end of the object's life. Both classes are only forward declared, so code that uses
 * their members needs their own headers.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class ClipPlayer;
}
namespace Kestrane::Match3::Runtime::inline Hud {
class CountedRequirementInstanceCounterPresenter;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Nudges a goal's icon when its count has gone up.
class GoalIncrementAnimationPresenter final : public BaseBehaviour {
public:
    static void Describe(Type<GoalIncrementAnimationPresenter>& type);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnIncrementCompleted();

    Ref<ClipPlayer> _animationGoalIcon;
    Ref<CountedRequirementInstanceCounterPresenter> _requirementPresenter;
};

}
