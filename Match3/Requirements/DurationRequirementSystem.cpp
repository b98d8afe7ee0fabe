/*
 * Takes the level duration goal from its container in `Init` and offers it as a list of one, which
 * `Dispose` empties.
 */
#include "Match3/Requirements/DurationRequirementSystem.h"

#include "Match3/LevelDuration/LevelDurationGoalInstance.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(DurationRequirementSystem, BaseBehaviour, IGoalsSystem, IInjectable, IInitable, IDisposable);

void DurationRequirementSystem::InjectDependencies(DependencyContainer& container) {
    _levelDurationInstanceContainer = container.Resolve<LevelDurationGoalInstanceContainer>();
}

void DurationRequirementSystem::Init() {
    _goals = {Shared(&Required(_levelDurationInstanceContainer->GetLevelDurationGoalInstance()))};
}

void DurationRequirementSystem::Dispose() {
    // The list is emptied before the goals are disposed of, so `Goals` no longer offers them
    // meanwhile and a second call does nothing.
    for (const auto& goal : std::exchange(_goals, {})) {
        goal->Dispose();
    }
}

}
