/*
 * Passes a win on as its own LevelSucceeded event, adding the info of the level that is current at
 * that moment.
 */
#include "Match3/LevelCompletion/LevelSuccessAgent.h"

#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/Levels/CurrentLevelInfo.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

void LevelSuccessAgent::InjectDependencies(DependencyContainer& container) {
    _currentLevelProvider = container.Resolve<ICurrentLevelInfoProvider>();
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
    // Subscribes here, after both services are resolved, because this class has no separate init
    // step.
    _levelCompletionSystem->AddLevelSucceededEventHandler({this, &LevelSuccessAgent::OnLevelSucceeded}, 0);
}

void LevelSuccessAgent::Dispose() {
    // Null if injection never took place, and then there is nothing to remove.
    if (_levelCompletionSystem) {
        _levelCompletionSystem->RemoveLevelSucceededEventHandler({this, &LevelSuccessAgent::OnLevelSucceeded});
    }
}

void LevelSuccessAgent::OnLevelSucceeded() {
    LevelSucceeded.Raise(_currentLevelProvider->GetCurrentLevelInfo());
}

}
