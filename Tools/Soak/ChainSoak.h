#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Soak {

struct ChainSoakSettings {
    /// Chains dragged in all, over the levels in turn; a level that ends is played again from the rooms.
    int chains = 1'000;
    /// Decides the chains, and each level's play.
    std::uint32_t seed = 1;
    /// The rooms whose levels are played.
    std::vector<int> rooms;
    /// Chains on one visit to a level before the next is played; 0 plays each until it ends.
    int chainsPerVisit = 0;
};

struct ChainSoakResult {
    /// The board after each chain, as `state` gave it, in order.
    std::vector<std::string> boards;
    /// What went wrong, each with the chain and the level it followed.
    std::vector<std::string> faults;
    /// Chains that the board did not count as a move.
    int refusedChains = 0;
    /// Levels started.
    int levelsPlayed = 0;
};

/// Drags random legal chains through the real pointer path: neighbouring cells of one colour, with any special chips,
/// at least two long, chosen from what `state` says of the board. After each, once the board rests, every chip must be
/// in exactly one cell and every chip's view on its chip.
ChainSoakResult SoakWithChains(const ChainSoakSettings& settings);

/// The game's levels that have holes, side falls, mixed gravity, teleports, holders or zones, as well as generators.
std::vector<int> RoomsWithEveryBoardFeature();

}
