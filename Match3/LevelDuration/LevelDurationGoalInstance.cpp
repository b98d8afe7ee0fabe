/*
 * Turns the end of the level timer into a met goal: the container makes the goal in Init, listens
 * for TimerEnded, and sets the goal's flag when it comes.
 */
#include "Match3/LevelDuration/LevelDurationGoalInstance.h"

#include "Match3/LevelDuration/LevelDurationTimer.h"

namespace Kestrane::Match3::Runtime::inline LevelDuration {

KESTRANE_TYPE(LevelDurationGoalInstance, Requirement::Instance);
KESTRANE_TYPE(LevelDurationGoalInstanceContainer, BaseBehaviour, IInjectable, IInitable, IDisposable);

void LevelDurationGoalInstance::SetTimeIsUp(bool timeIsUp) {
    _timeIsUp = timeIsUp;
    // Raised on each call, even when the flag keeps its value.
    OnChanged(Requirement::ModificationType::Changed);
}

void LevelDurationGoalInstanceContainer::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _levelDurationTimer = container.Resolve<LevelDurationTimer>();
}

void LevelDurationGoalInstanceContainer::Init() {
    // The goal exists before the subscription, because OnTimerEnded requires it.
    _goal = _instantiator->InstantiateObject<LevelDurationGoalInstance>();
    _levelDurationTimer->TimerEnded += {this, &LevelDurationGoalInstanceContainer::OnTimerEnded};
}

void LevelDurationGoalInstanceContainer::Dispose() {
    _levelDurationTimer->TimerEnded -= {this, &LevelDurationGoalInstanceContainer::OnTimerEnded};
}

}
