#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

/// The room that a level's goals repair.
class IRoomLogic {
public:
    virtual ~IRoomLogic() = default;

    virtual bool HasRoom() const = 0;
    virtual bool LevelCanFinish() const = 0;
    /// Repairs the part of every reached goal that still needs it, and runs `reached` after each.
    virtual void RepareAviableEnvironments(const Action<>& reached) = 0;
    /// Opens the next batch of goals once the current one is done.
    virtual void ActivateNextGoals() = 0;
};

}
