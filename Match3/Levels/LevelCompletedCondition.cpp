/*
 * Asks the level group, with the injected checker, each time it is queried and caches nothing.
 * With no group set the answer is false and the checker is not touched; with one, injection must
 * have come first.
 */
#include "Match3/Levels/LevelCompletedCondition.h"

#include "Match3/LevelCompletion/LevelCompleteChecker.h"
#include "Match3/Levels/AbLevelRefGroup.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelCompletedCondition);

void LevelCompletedCondition::Describe(Type<LevelCompletedCondition>& type) {
    type.Is<BaseBehaviour, IActivityCondition, IInjectable, IInitable>().Field(
        "_checkLevelAbGroup", &LevelCompletedCondition::_checkLevelAbGroup);
}

void LevelCompletedCondition::InjectDependencies(DependencyContainer& container) {
    _levelCompleteChecker = container.Resolve<LevelCompleteChecker>();
}

bool LevelCompletedCondition::ShouldBeActive() const {
    return _checkLevelAbGroup && _checkLevelAbGroup->IsCompleted(*_levelCompleteChecker);
}

}
