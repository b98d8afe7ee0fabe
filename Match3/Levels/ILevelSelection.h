#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Levels {

/// The game's choice of level, as far as the board and the level flow need it.
class ILevelSelection {
public:
    virtual ~ILevelSelection() = default;

    virtual int SelectedLevelIndex() const = 0;
    /// Selects and unlocks the level after the one just won.
    virtual void NextLevelIndex() = 0;
};

}
