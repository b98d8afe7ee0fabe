/*
 * Feeds playtest lines to one interpreter and turns a refused line, or an error that the game
 * logged, into a test failure that names the line. Scripts pass through the call operator line by
 * line, and so do the moves that the class picks for itself: it reads the board out of the `state`
 * answer, looks for two neighbours of one colour and sends them back as a chain. The session lasts
 * as long as the object. A second player on the same data folder, made once the first is
 * destroyed, therefore stands for a restart of the game.
 */
#pragma once

#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

#include <fmt/format.h>

#include <map>
#include <regex>

namespace Kestrane::Tests {

using Playtest::Interpreter;
using Playtest::SessionSettings;

/// Plays on, one line at a time, and checks that every line and the run as a whole succeeded.
class Player {
public:
    // Only the folder's path is taken, so the folder must outlive the player; declared before it,
    // it is destroyed after it.
    explicit Player(const TemporaryFolder& data) : Player(SessionSettings{.dataFolder = data.Path().string()}) {}
    explicit Player(SessionSettings settings) : _interpreter(std::move(settings)) {}
    ~Player() { _interpreter.GetSession().Quit(); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::string operator()(const std::string& line) {
        std::string answer = _interpreter.Execute(line);
        EXPECT_THAT(answer, testing::StartsWith(R"({"ok":true)")) << line;
        // The flag keeps this report to the first line after which the interpreter no longer
        // counts as successful, so later lines are not blamed for the same error.
        if (!_hasFailed && !_interpreter.HasSucceeded()) {
            _hasFailed = true;
            ADD_FAILURE() << "the game logged an error by: " << line << "\n"
                          << fmt::format("{}", fmt::join(_interpreter.GetSession().LoggedErrors(), "\n"));
        }
        return answer;
    }

    void Play(const std::vector<std::string>& script) {
        for (const std::string& line : script) {
            (*this)(line);
        }
    }

    /// Spends the moves of the level on two-chip chains, of a colour that no goal wants where there is one.
    void LoseTheLevel(const std::vector<std::string>& goalColours) {
        // A full count means that no look at the state found the level ended; any smaller count
        // means that it did.
        if (SpendMoves(goalColours, 100) == 100) {
            ADD_FAILURE() << "the level should have run out of moves";
        }
    }

    /// Spends up to `moves` moves as `LoseTheLevel` does, and answers how many it made before the level ended.
    int SpendMoves(const std::vector<std::string>& goalColours, int moves) {
        // The match depends on the order of the fields in the answer, and it passes over cells
        // that are not in the zone.
        static const std::regex cell(R"re("x":(\d+),"y":(\d+),"inZone":true,"color":"(\w+)")re");
        for (int move = 0; move < moves; ++move) {
            const std::string state = (*this)("state");
            // Any open popup also ends the spending, even while the level still counts as not
            // completed.
            if (state.find(R"("state":"NotCompleted")") == std::string::npos ||
                state.find(R"("popups":[])") == std::string::npos) {
                return move;
            }
            std::map<std::pair<int, int>, std::string> colours;
            for (auto next = std::sregex_iterator(state.begin(), state.end(), cell); next != std::sregex_iterator();
                 ++next) {
                colours[{std::stoi((*next)[1]), std::stoi((*next)[2])}] = (*next)[3];
            }
            (*this)(PairToChain(colours, goalColours));
            (*this)("wait board");
        }
        return moves;
    }

private:
    static std::string PairToChain(const std::map<std::pair<int, int>, std::string>& colours,
                                   const std::vector<std::string>& goalColours) {
        std::optional<std::string> fallback;
        // Looking only one step up in x or in y is enough, since each pair is met from its lower
        // cell: one colour at (2,3) and (3,3) gives "chain 2,3 3,3".
        for (const auto& [place, colour] : colours) {
            for (const auto& step : {std::pair(1, 0), std::pair(0, 1)}) {
                const auto other = colours.find({place.first + step.first, place.second + step.second});
                if (other == colours.end() || other->second != colour) {
                    continue;
                }
                std::string chain = fmt::format("chain {},{} {},{}", place.first, place.second, other->first.first,
                                                other->first.second);
                if (std::ranges::find(goalColours, colour) == goalColours.end()) {
                    return chain;
                }
                // Keeps the first pair of a goal's colour, used only if no other colour has a
                // pair.
                fallback = fallback.value_or(chain);
            }
        }
        EXPECT_TRUE(fallback) << "the board should hold two neighbours of one colour";
        // With no pair at all the failure is already recorded, and `state` gives the caller a line
        // that makes no move.
        return fallback.value_or("state");
    }

    Interpreter _interpreter;
    bool _hasFailed = false;
};

}
