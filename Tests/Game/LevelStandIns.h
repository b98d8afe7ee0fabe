#pragma once

#include "Match3/LevelCompletion/ILevelCompletionRule.h"
#include "Match3/Levels/ILevelSelection.h"

namespace Kestrane::Tests {

using namespace Match3::Runtime;

/// The level that the test says is selected.
class FixedLevelSelection final : public Object, public ILevelSelection {
public:
    int SelectedLevelIndex() const override { return index; }
    void NextLevelIndex() override { ++index; }

    int index = 0;
};

/// A completion rule that is where the test puts it.
class ScriptedCompletionRule final : public Object, public ILevelCompletionRule {
public:
    LevelCompletionState GetState() const override { return state; }
    bool IsStable() const override { return true; }
    void Deactivate() override {}

    void Enter(LevelCompletionState next) {
        state = next;
        LevelCompletionStateChanged.Raise(next);
    }

    LevelCompletionState state = LevelCompletionState::NotCompleted;
};

}
