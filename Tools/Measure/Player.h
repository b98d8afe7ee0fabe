#pragma once

#include "Tools/Measure/Process.h"
#include "Tools/Playtest/Interpreter.h"

namespace Kestrane::Measure {

/// The game at the measured size with fresh saves, played through playtest commands, each of which must succeed.
class Player {
public:
    /// `content` hides the installed content where the two hold the same file.
    explicit Player(bool isRendering, const std::optional<std::string>& content = std::nullopt);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    /// The answer; throws `Error` with it when the command fails.
    std::string Run(const std::string& command);
    /// Waits for the rooms screen, and counts its rooms.
    int RoomCount();
    /// Enters each room's level in turn, hands over to `play` there, and leaves it.
    void PlayEveryLevel(const Action<int>& play);

private:
    ScratchFolder _saves;
    Playtest::Interpreter _interpreter;
};

/// A number that an answer gives under that name. Throws `FormatError` if it has none.
double NumberIn(const std::string& answer, std::string_view name);

}
