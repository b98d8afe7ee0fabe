#include "Tools/Soak/MonkeyRuns.h"

#include "Tools/Playtest/Interpreter.h"
#include "Tools/Soak/Answers.h"
#include "Tools/Soak/DataFolder.h"

#include <fmt/format.h>

namespace Kestrane::Soak {
namespace {

constexpr int Levels = 12;
/// Dismissing a popup, leaving a level or waiting for a screen to load: a player is back in far fewer.
constexpr int MostStepsBack = 12;
/// The buttons that put a popup away without leaving the game, in the order a player would try them.
constexpr std::array DismissingButtons{"Close", "Stay", "Later", "Ok"};
/// The popups of a level that leaving it goes through.
constexpr std::array<std::string_view, 3> LevelPopups{"OutOfMovesPopup", "QuitPopup", "MissionCompletePopup"};

/// The screen and the popups of a `state` answer, without the board.
std::string Screen(const std::string& state) {
    const std::size_t level = state.find(R"(,"level")");
    return level == std::string::npos ? state : state.substr(0, level) + "}";
}

std::string StartName(int start) {
    return start == RoomsScreen ? "the rooms" : fmt::format("level {}", start);
}

/// Steps back towards the rooms screen as a player would, until it takes input. Returns what stood in the way, or
/// nothing once the rooms take input.
std::optional<std::string> BringBackToRooms(Playtest::Interpreter& player) {
    std::string refusal;
    const auto tryTo = [&](const std::string& command) {
        std::string answer = player.Execute(command);
        if (!Succeeded(answer)) {
            refusal = fmt::format("'{}' answered {}", command, answer);
        }
        return Succeeded(answer);
    };
    for (int step = 0; step < MostStepsBack; ++step) {
        const std::string state = player.Execute("state");
        const bool isInLevel = state.find(R"("screen":"level")") != std::string::npos;
        const std::size_t popups = state.find(R"("popups":[)");
        const std::string topPopup = state.compare(popups + 10, 1, "\"") == 0
                                         ? state.substr(popups + 11, state.find('"', popups + 11) - popups - 11)
                                         : "";
        // The level's own popups are the way out of it; any other is put away first.
        if (isInLevel && (topPopup.empty() || std::ranges::find(LevelPopups, topPopup) != LevelPopups.end())) {
            tryTo("leave");
            continue;
        }
        if (!topPopup.empty()) {
            // Only a button that a press would reach: one under the top popup would be pressed in vain.
            for (const char* button : DismissingButtons) {
                if (const std::optional<Vector2> position = Playtest::Finger::FindReachable(button)) {
                    Playtest::Finger(player.GetSession()).Tap(*position);
                    break;
                }
            }
            player.Execute("wait 1");
            continue;
        }
        if (tryTo("wait rooms")) {
            return std::nullopt;
        }
    }
    return fmt::format("{}; the last refusal: {}", Screen(player.Execute("state")), refusal);
}

/// One run: the monkey from one start, then back to the rooms and the first level played to its end.
void RunMonkey(std::uint32_t seed, int start, int actions, MonkeyRunResult& result) {
    const auto fail = [&](const std::string& what) {
        result.faults.push_back(fmt::format("seed {} from {}: {}", seed, StartName(start), what));
    };
    const DataFolder data(std::max(start, 0), start == RoomsScreen ? 0 : start);
    Playtest::Interpreter player({.dataFolder = data.Path(), .seed = seed});
    ++result.runs;
    // The monkey's own part: every command of it must succeed.
    const auto play = [&](const std::string& command) {
        std::string answer = player.Execute(command);
        if (!Succeeded(answer)) {
            fail(fmt::format("'{}' answered {}", command, answer));
        }
        return Succeeded(answer);
    };
    if (play("wait rooms") && (start == RoomsScreen || play(fmt::format("enter {}", start))) &&
        play(fmt::format("monkey {}", actions))) {
        result.endStates.push_back(player.Execute("state"));
        // Then back to the rooms, and a level played to its end.
        if (const std::optional<std::string> obstacle = BringBackToRooms(player)) {
            fail(fmt::format("the game did not come back to the rooms: it shows {}", *obstacle));
        } else if (const std::string played = player.Execute("enter 0"); !Succeeded(played)) {
            fail(fmt::format("back in the rooms, 'enter 0' answered {}", played));
        } else if (const std::string ended = player.Execute("autoplay"); !Succeeded(ended)) {
            fail(fmt::format("back in the rooms, the first level's 'autoplay' answered {}", ended));
        }
    }
    player.GetSession().Quit();
    for (const std::string& error : player.GetSession().LoggedErrors()) {
        fail(fmt::format("the game logged: {}", error));
    }
}

}

std::vector<int> EveryStart() {
    std::vector<int> starts{RoomsScreen};
    for (int level = 0; level < Levels; ++level) {
        starts.push_back(level);
    }
    return starts;
}

MonkeyRunResult RunMonkeys(const MonkeyRunSettings& settings) {
    MonkeyRunResult result;
    for (int run = 0; run < settings.seeds; ++run) {
        for (const int start : settings.starts) {
            RunMonkey(settings.firstSeed + static_cast<std::uint32_t>(run), start, settings.actions, result);
        }
    }
    return result;
}

}
