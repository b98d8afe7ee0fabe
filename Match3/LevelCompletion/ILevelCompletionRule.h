#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

enum class LevelCompletionState {
    NotCompleted,
    /// Every goal is reached or about to be.
    Succeeding,
    Succeeded,
    /// A limit has run out, and the loss waits for the board to rest.
    Failing,
    /// Lost, unless moves are added.
    Failed,
    Canceled,
};

/// Decides how the running level stands. It does not end the level.
class ILevelCompletionRule {
public:
    virtual ~ILevelCompletionRule() = default;

    Event<LevelCompletionState> LevelCompletionStateChanged;

    virtual LevelCompletionState GetState() const = 0;
    /// No goal has a change under way.
    virtual bool IsStable() const = 0;
    /// Stops following the goals and limits; the state stays.
    virtual void Deactivate() = 0;
};

}
