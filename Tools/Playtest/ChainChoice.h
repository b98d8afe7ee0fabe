#pragma once

#include "Tools/Playtest/Board.h"

namespace Kestrane::Playtest {

/// Picks the next chain as a player who plays towards the level's goals would: it reads only what the board shows,
/// the chips, the cells that take touches and the goals still open, and prefers the chain whose hits do most for
/// them. Longer chains win ties, since they leave bombs and pluses behind and earn stars.
class ChainChoice {
public:
    /// The cells to drag through, in order; empty when no chain can be made on the cells on screen.
    static std::vector<Vector2Int> Choose();
};

}
