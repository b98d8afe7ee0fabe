/*
 * Plays one level from new saves under a given pace and reports how it ended. At a steady pace the
 * whole level is left to `autoplay`. With stalls it is played here, chain by chain, because the
 * long frames have to fall between the commands. Both ways end with an orderly quit and the
 * collection of the game's logged errors.
 */
#include "Tools/Soak/FramePaces.h"

#include "Tools/Playtest/ChainChoice.h"
#include "Tools/Playtest/Interpreter.h"
#include "Tools/Soak/Answers.h"
#include "Tools/Soak/DataFolder.h"

#include <fmt/format.h>

namespace Kestrane::Soak {
namespace {

constexpr double StallSeconds = 0.5;
/// More chains than any level has moves.
constexpr int MostChains = 100;

// The stalling pace keeps the usual 1/60 s for its other frames.
const std::array Paces{
    FramePace{.name = "frames of 1/20 s", .frameSeconds = 1.0 / 20},
    FramePace{.name = "frames of 1/144 s", .frameSeconds = 1.0 / 144},
    FramePace{.name = "half-second stalls", .isStalling = true},
};

/// The level's completion state in a `state` answer.
std::string CompletionIn(const std::string& state) {
    // The first match counts: `"state":"Succeeded"` gives Succeeded, and an answer without the key
    // gives an empty text.
    constexpr std::string_view Key = R"("state":")";
    const std::size_t begin = state.find(Key);
    if (begin == std::string::npos) {
        return "";
    }
    const std::size_t end = state.find('"', begin + Key.size());
    return state.substr(begin + Key.size(), end - begin - Key.size());
}

}

// The array lives as long as the program, so the span stays valid.
std::span<const FramePace> HardFramePaces() {
    return Paces;
}

LevelOutcome PlayLevel(int room, const FramePace& pace) {
    const DataFolder data(room, room);
    Playtest::Interpreter player({.dataFolder = data.Path(), .frameSeconds = pace.frameSeconds});
    LevelOutcome outcome;
    const auto run = [&](const std::string& command) {
        std::string answer = player.Execute(command);
        if (!Succeeded(answer)) {
            outcome.faults.push_back(fmt::format("'{}' answered {}", command, answer));
        }
        return Succeeded(answer);
    };
    // If either command fails, the level stays not won, with an empty ending and the failure among
    // the faults.
    if (run("wait rooms") && run(fmt::format("enter {}", room))) {
        if (!pace.isStalling) {
            // The whole answer serves as the ending, so a level that is not won shows what
            // `autoplay` said.
            const std::string answer = player.Execute("autoplay");
            outcome.isWon = answer.find(R"("won":true)") != std::string::npos;
            outcome.ending = answer;
        } else {
            // The chains that autoplay would choose, with the stalls among the frames that carry them out.
            for (int chains = 0; chains < MostChains && run("wait board"); ++chains) {
                // Read only once the board rests, so the last chain has had its full effect. If a
                // later command breaks the loop, this stays NotCompleted and the level counts as
                // not won.
                outcome.ending = CompletionIn(player.Execute("state"));
                if (outcome.ending != "NotCompleted") {
                    break;
                }
                const std::vector<Vector2Int> chain = Playtest::ChainChoice::Choose();
                if (chain.empty()) {
                    outcome.faults.push_back("the board offers no chain");
                    break;
                }
                std::string command = "chain";
                for (const Vector2Int& cell : chain) {
                    command += fmt::format(" {},{}", cell.x, cell.y);
                }
                // The first stall follows the drag directly; 0.2 s of usual frames then sets the
                // chips moving before the second. Together that is 1.2 simulated seconds for each
                // chain, before the wait for the board.
                if (!run(command) || !run(fmt::format("stall {}", StallSeconds)) || !run("wait 0.2") ||
                    !run(fmt::format("stall {}", StallSeconds))) {
                    break;
                }
            }
            outcome.isWon = outcome.ending == "Succeeded";
        }
    }
    player.GetSession().Quit();
    for (const std::string& error : player.GetSession().LoggedErrors()) {
        outcome.faults.push_back(fmt::format("the game logged: {}", error));
    }
    return outcome;
}

}
