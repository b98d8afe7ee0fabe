/*
 * Answers whether a group of level references has been completed or holds a given level, by
 * searching its list.
 */
#include "Match3/Levels/AbLevelRefGroup.h"

#include "Match3/LevelCompletion/LevelCompleteChecker.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(AbLevelRefGroup);

void AbLevelRefGroup::Describe(Type<AbLevelRefGroup>& type) {
    type.Is<BaseScriptableObject>().Field("_levels", &AbLevelRefGroup::_levels);
}

bool AbLevelRefGroup::IsCompleted(const LevelCompleteChecker& checker) const {
    // Stops at the first completed level; an empty group does not count as completed.
    return std::ranges::any_of(_levels, [&](const LevelReference& level) { return checker.IsLevelCompleted(level); });
}

bool AbLevelRefGroup::Contains(const LevelReference& level) const {
    return std::ranges::find(_levels, level) != _levels.end();
}

}
