/*
 * Supplies conditions that take their answer from another condition, a game control or a set of
 * controllers. Each subscribes to its source in Init, unsubscribes in Dispose, and passes a change
 * on as ShouldBeActiveChanged without a value. The answer itself is worked out from the source at
 * each ShouldBeActive call, so no cached copy can go stale.
 */
#include "Core/Activity/ActivityConditions.h"

#include "Core/GameControls/GameControlsSystem.h"

namespace Kestrane::Core::Runtime::inline Activity {

KESTRANE_TYPE(ActivityConditionNot);

void ActivityConditionNot::Describe(Type<ActivityConditionNot>& type) {
    type.Is<BaseBehaviour, IActivityCondition, IInitable, IDisposable>().Field(
        "_activityCondition", &ActivityConditionNot::_activityCondition);
}

// The reference must be set by now, since it is used without a check.
void ActivityConditionNot::Init() {
    _activityCondition.Value()->ShouldBeActiveChanged += {this, &ActivityConditionNot::OnConditionChanged};
}

void ActivityConditionNot::Dispose() {
    // Checked here, unlike in Init, as the other condition may be gone by the time this one is
    // disposed.
    if (const Ref<IActivityCondition> condition = _activityCondition.Value()) {
        condition->ShouldBeActiveChanged -= {this, &ActivityConditionNot::OnConditionChanged};
    }
}

KESTRANE_TYPE(GameControlActivityCondition);

void GameControlActivityCondition::Describe(Type<GameControlActivityCondition>& type) {
    type.Is<BaseBehaviour, IActivityCondition, IInjectable, IInitable, IDisposable>().Field(
        "_gameControl", &GameControlActivityCondition::_gameControl);
}

// Has to run before Init, which uses the system at once.
void GameControlActivityCondition::InjectDependencies(DependencyContainer& container) {
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
}

void GameControlActivityCondition::Init() {
    _gameControlsSystem->AddGameControlStateChangeHandler(_gameControl,
                                                          {this, &GameControlActivityCondition::OnControlChanged});
}

void GameControlActivityCondition::Dispose() {
    // Names the same control and handler as Init, so that the removal matches what was added.
    _gameControlsSystem->RemoveGameControlStateChangeHandler(_gameControl,
                                                             {this, &GameControlActivityCondition::OnControlChanged});
}

bool GameControlActivityCondition::ShouldBeActive() const {
    // Every state other than Unlocked counts as inactive.
    return _gameControlsSystem->IsControlInState(_gameControl, GameControl::State::Unlocked);
}

KESTRANE_TYPE(ActivityControllersActivityCondition);

void ActivityControllersActivityCondition::Describe(Type<ActivityControllersActivityCondition>& type) {
    type.Is<BaseBehaviour, IActivityCondition, IInitable, IDisposable>().Field(
        "_controllers", &ActivityControllersActivityCondition::_controllers);
}

void ActivityControllersActivityCondition::Init() {
    for (const Ref<ActivityController>& controller : _controllers) {
        // ActivationApplied covers both directions and comes after the objects were switched.
        // IsActive turns false earlier, at the decision, so a controller held back by a hide
        // animation is reported here only when that has finished.
        controller->ActivationApplied += {this, &ActivityControllersActivityCondition::OnActivationApplied};
    }
}

void ActivityControllersActivityCondition::Dispose() {
    for (const Ref<ActivityController>& controller : _controllers) {
        if (controller) {
            controller->ActivationApplied -= {this, &ActivityControllersActivityCondition::OnActivationApplied};
        }
    }
}

bool ActivityControllersActivityCondition::ShouldBeActive() const {
    // An empty list gives false.
    return std::ranges::any_of(_controllers,
                               [](const Ref<ActivityController>& controller) { return controller->IsActive(); });
}

}
