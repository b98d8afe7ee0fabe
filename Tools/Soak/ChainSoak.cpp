/*
 * Plays levels through the interpreter's text commands and drags random chains on them. Each turn
 * makes a new save folder and a new game, enters one room, then repeats a cycle: read the board
 * from `state`, draw a chain, drag it, wait for rest, check the live objects and keep the new
 * board. One random generator serves all the turns, and each draw depends on the board before it,
 * so a single difference in play changes everything after it.
 */
#include "Tools/Soak/ChainSoak.h"

#include "Engine/Json/JsonReader.h"
#include "Tools/Playtest/Interpreter.h"
#include "Tools/Soak/Answers.h"
#include "Tools/Soak/BoardCheck.h"
#include "Tools/Soak/DataFolder.h"

#include <fmt/format.h>

#include <map>
#include <random>

namespace Kestrane::Soak {
namespace {

// Counts the starting chip, and can itself be drawn as a length.
constexpr std::size_t LongestChain = 10;

// The colour stays empty when the answer gives no text for it; such a cell cannot start a chain.
struct CellState {
    bool isInZone = false;
    std::string color;
    std::vector<std::string> tags;

    bool Has(std::string_view tag) const { return std::ranges::find(tags, tag) != tags.end(); }
    bool IsSpecial() const { return Has("Bomb") || Has("Plus") || Has("Multiplier"); }
};

using Cells = std::map<std::pair<int, int>, CellState>;

// `movesLeft` stays empty unless the answer gives a whole number.
struct LevelState {
    std::string state;
    std::optional<int> movesLeft;
    Cells cells;
};

/// Reads the level of a `state` answer. Throws `FormatError` if it has none.
LevelState ReadLevel(const std::string& answer) {
    JsonReader reader(answer, JsonReader::Extent::WholeText);
    const auto next = [&reader]() -> const JsonToken& { return reader.Next(); };
    const auto isName = [](const JsonToken& token, std::string_view name) {
        return token.kind == JsonToken::Kind::Name && token.text == name;
    };
    // Looks for the name `level` with an object as its value. The same word as a value, or as a
    // name followed by anything but an object, is passed over.
    for (const JsonToken* token = &next(); token->kind != JsonToken::Kind::End; token = &next()) {
        if (!isName(*token, "level") || reader.Peek().kind != JsonToken::Kind::BeginObject) {
            continue;
        }
        LevelState level;
        // Takes the opening brace. From here each branch must use up its whole value, or the loop
        // would meet something other than a name and stop early.
        next();
        while (reader.Peek().kind == JsonToken::Kind::Name) {
            const std::string name = next().text;
            if (name == "state") {
                level.state = next().text;
            } else if (name == "movesLeft" && reader.Peek().kind == JsonToken::Kind::Integer) {
                level.movesLeft = std::stoi(next().text);
            } else if (name == "cells") {
                next();
                while (reader.Peek().kind == JsonToken::Kind::BeginObject) {
                    next();
                    int x = 0;
                    int y = 0;
                    CellState cell;
                    while (reader.Peek().kind == JsonToken::Kind::Name) {
                        const std::string member = next().text;
                        if (member == "x") {
                            x = std::stoi(next().text);
                        } else if (member == "y") {
                            y = std::stoi(next().text);
                        } else if (member == "inZone") {
                            cell.isInZone = next().kind == JsonToken::Kind::True;
                        } else if (member == "color" && reader.Peek().kind == JsonToken::Kind::String) {
                            cell.color = next().text;
                        } else if (member == "tags") {
                            next();
                            while (reader.Peek().kind == JsonToken::Kind::String) {
                                cell.tags.push_back(next().text);
                            }
                            next();
                        } else {
                            reader.SkipValue();
                        }
                    }
                    next();
                    // The map sorts cells by x, then y, whatever their order in the answer, so the
                    // draws in `RandomChain` depend on the board alone. If a position came twice,
                    // the first would stay.
                    level.cells.emplace(std::pair(x, y), std::move(cell));
                }
                next();
            } else {
                reader.SkipValue();
            }
        }
        return level;
    }
    throw FormatError(fmt::format("The answer {} shows no level.", answer));
}

/// A random legal chain on these cells: it starts on a colour chip in the zone in play, goes on to neighbours of that
/// colour or special chips, with at most one multiplier, and is at least two long. Empty if there is none.
std::vector<std::pair<int, int>> RandomChain(const Cells& cells, std::mt19937& draws) {
    std::vector<std::pair<int, int>> starts;
    for (const auto& [at, cell] : cells) {
        if (cell.isInZone && !cell.color.empty()) {
            starts.push_back(at);
        }
    }
    // Every start gets its turn, in random order, until one yields a chain. An empty result thus
    // means that all of them failed.
    std::ranges::shuffle(starts, draws);
    for (const auto& start : starts) {
        const std::string& color = cells.at(start).color;
        // A wish, not a promise: if 6 is drawn and the third chip has no usable neighbour, the
        // chain ends with 3.
        const std::size_t wanted = std::uniform_int_distribution<std::size_t>(2, LongestChain)(draws);
        std::vector<std::pair<int, int>> chain{start};
        bool hasMultiplier = false;
        while (chain.size() < wanted) {
            std::vector<std::pair<int, int>> nexts;
            // All eight neighbours count, diagonals included. The offset 0,0 is the last chip
            // itself, which the search through the chain rules out.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::pair next(chain.back().first + dx, chain.back().second + dy);
                    const auto found = cells.find(next);
                    if (found == cells.end() || !found->second.isInZone ||
                        std::ranges::find(chain, next) != chain.end()) {
                        continue;
                    }
                    const CellState& cell = found->second;
                    const bool isMultiplier = cell.Has("Multiplier");
                    // The colour is that of the start, not of the last chip, so a special chip
                    // does not change it: red, bomb, red is allowed, and red, bomb, blue is not
                    // unless the blue chip is special too.
                    if ((cell.color == color || cell.IsSpecial()) && !(isMultiplier && hasMultiplier)) {
                        nexts.push_back(next);
                    }
                }
            }
            if (nexts.empty()) {
                break;
            }
            chain.push_back(nexts[std::uniform_int_distribution<std::size_t>(0, nexts.size() - 1)(draws)]);
            hasMultiplier = hasMultiplier || cells.at(chain.back()).Has("Multiplier");
        }
        // A start without a usable neighbour leaves a chain of one, and the next start is tried.
        if (chain.size() >= 2) {
            return chain;
        }
    }
    return {};
}

}

// The order is the order of play. With these seven rooms, `SoakWithChains` plays room 3 on turn 0
// and again on turn 7.
std::vector<int> RoomsWithEveryBoardFeature() {
    // Holes and side falls; mixed gravity; teleports; bubbles; placeholders and a multiplier; two zones; holes, keys
    // and bubbles. Every level's lanes are headed by generators.
    return {3, 5, 6, 8, 9, 10, 11};
}

ChainSoakResult SoakWithChains(const ChainSoakSettings& settings) {
    ChainSoakResult result;
    std::mt19937 draws(settings.seed);
    int dragged = 0;
    // `dragged` runs on across levels, while `turn` picks the room. The test for rooms comes
    // before the remainder below, which would otherwise divide by zero.
    for (std::size_t turn = 0; dragged < settings.chains && !settings.rooms.empty(); ++turn) {
        const int room = settings.rooms[turn % settings.rooms.size()];
        // Declared before the player, so the folder is removed only after the game that uses it is
        // gone.
        const DataFolder data(room, room);
        // The seed moves on with each turn, so a room that comes round again is played
        // differently: with seed 1 and seven rooms, the first has seed 1, then 8.
        Playtest::Interpreter player(
            {.dataFolder = data.Path(), .seed = settings.seed + static_cast<std::uint32_t>(turn)});
        ++result.levelsPlayed;
        // Takes the chain count at the moment of the call: 0 before the first drag of the soak, 1
        // for faults that follow that drag.
        const auto fail = [&](const std::string& what) {
            result.faults.push_back(fmt::format("room {}, chain {}: {}", room, dragged, what));
        };
        const auto run = [&](const std::string& command) {
            std::string answer = player.Execute(command);
            if (!Succeeded(answer)) {
                fail(fmt::format("'{}' answered {}", command, answer));
            }
            return answer;
        };
        // Ends the whole soak, not just this turn. No chain was dragged, so going on to further
        // rooms that cannot be entered would never bring the count to its goal.
        if (!Succeeded(run("wait rooms")) || !Succeeded(run(fmt::format("enter {}", room)))) {
            player.GetSession().Quit();
            break;
        }
        for (int visit = 0;
             dragged < settings.chains && (settings.chainsPerVisit == 0 || visit < settings.chainsPerVisit); ++visit) {
            const LevelState before = ReadLevel(run("state"));
            // Any other state means that the level is over, and the next turn takes the next room.
            if (before.state != "NotCompleted") {
                break;
            }
            const auto chain = RandomChain(before.cells, draws);
            if (chain.empty()) {
                fail("the board offers no chain");
                break;
            }
            std::string command = "chain";
            for (const auto& [x, y] : chain) {
                command += fmt::format(" {},{}", x, y);
            }
            // Counted before the command runs, so that its faults carry its number. A chain whose
            // command fails is counted too but leaves no board, so there can be fewer boards than
            // chains.
            ++dragged;
            if (!Succeeded(run(command)) || !Succeeded(run("wait board"))) {
                break;
            }
            for (const std::string& fault : FindBoardFaults()) {
                fail(fmt::format("after '{}', {}", command, fault));
            }
            std::string after = run("state");
            // With 12 moves before, 12 after means that the chain was refused, and 11 that it was
            // counted.
            if (ReadLevel(after).movesLeft == before.movesLeft) {
                ++result.refusedChains;
            }
            result.boards.push_back(std::move(after));
        }
        // Quitting comes first so that errors logged on the way out are gathered too; the session
        // can still be read afterwards.
        player.GetSession().Quit();
        for (const std::string& error : player.GetSession().LoggedErrors()) {
            fail(fmt::format("the game logged: {}", error));
        }
    }
    return result;
}

}
