#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Soak {

/// Where a monkey run starts: the rooms screen of a first start, or a level as a player who has won those before it.
constexpr int RoomsScreen = -1;

struct MonkeyRunSettings {
    /// Every seed is run from every start.
    int seeds = 200;
    std::uint32_t firstSeed = 1;
    int actions = 5'000;
    /// `RoomsScreen`, or the rooms whose levels are played.
    std::vector<int> starts;
};

struct MonkeyRunResult {
    int runs = 0;
    /// What went wrong, each with its seed and start: a command that failed, an error that the game logged, or a game
    /// that could not be brought back to the rooms to play a level.
    std::vector<std::string> faults;
    /// What `state` said as each run's monkey stopped, for repeating a run.
    std::vector<std::string> endStates;
};

/// Lets the monkey loose for each seed from each start, then brings the game back to the rooms screen as a player would
/// and plays the first level to its end.
MonkeyRunResult RunMonkeys(const MonkeyRunSettings& settings);

/// The rooms screen and every level.
std::vector<int> EveryStart();

}
