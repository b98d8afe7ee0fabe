#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Soak {

/// How the phone hands out time: frames of one length, or the usual frames with sudden long ones.
struct FramePace {
    std::string name;
    double frameSeconds = 1.0 / 60;
    /// Half a second passes in one frame as each chain is lifted, and again while its chips fall.
    bool isStalling = false;
};

/// Frames of 1/20 s, of 1/144 s, and half-second stalls.
std::span<const FramePace> HardFramePaces();

struct LevelOutcome {
    bool isWon = false;
    /// The level's state as it ended, or the command that failed.
    std::string ending;
    /// Commands that failed and errors that the game logged.
    std::vector<std::string> faults;
};

/// Plays that room's level to its end, choosing the chains as `autoplay` does, as a player who has won the levels
/// before it.
LevelOutcome PlayLevel(int room, const FramePace& pace);

}
