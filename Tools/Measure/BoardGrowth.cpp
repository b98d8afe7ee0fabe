/*
 * Finds how the frame time of a move grows with the board. For one size after another, a square
 * level of random chips is written, compiled with Python and laid over the installed content in
 * place of the level that room 0 plays. The game then plays it undrawn: the fixed first move, then
 * moves found by reading the board's state. The mean cost of those later moves is the size's
 * figure, and the first size's figure is the scale for the rest. A board of another size or an
 * untaken move ends the measurement with an exception.
 */
#include "Tools/Measure/BoardGrowth.h"

#include "Engine/Json/JsonReader.h"
#include "Tools/Measure/Player.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <map>
#include <random>

namespace Kestrane::Measure {
namespace {

// Both the level's move limit and the number of moves that `MoveCost` makes, so that a full run
// ends with none left.
constexpr int Moves = 6;
/// The first level's first move is shown to the player, and no other is taken: two red chips, counted from the
/// bottom left.
constexpr std::string_view FirstMove = "2,3 3,3";
// The cells of `FirstMove` as numbers; the two must change together, or the first chain may not
// find two red chips.
constexpr std::array<std::pair<int, int>, 2> FirstMoveCells{{{2, 3}, {3, 3}}};
/// The level that `enter 0` plays, replaced by one of the measured size.
constexpr std::string_view LevelName = "00-Kitchen";
/// Compiles a level's source with the content build's own step: tools folder, source, output, content folder.
constexpr std::string_view CompileLevel = R"(import pathlib, sys
sys.path.insert(0, sys.argv[1])
from levels import compile_level
source, output, content = (pathlib.Path(argument) for argument in sys.argv[2:5])
output.write_text(compile_level(source, source.read_text(), content))
)";

/// The build folder sits two below the checkout, as the presets place it.
std::filesystem::path Checkout() {
    // Taken from the program's own path, so the working directory does not matter: for
    // `checkout/a/b/program` the parent is `checkout/a/b`, and two steps up give `checkout`.
    std::filesystem::path checkout = std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "..";
    if (!std::filesystem::is_directory(checkout / "Tools" / "ContentBuild")) {
        throw IoError("The content build's tools are not two folders above this program.");
    }
    return std::filesystem::canonical(checkout);
}

std::string LevelSource(int size) {
    // Seeded with the size, so a repeated run measures the same board.
    std::mt19937 random(static_cast<std::uint32_t>(size));
    std::uniform_int_distribution<std::size_t> pick(0, 3);
    const std::string_view colors = "RYGB";
    std::string board;
    for (int row = 0; row < size; ++row) {
        board += " ";
        for (int x = 0; x < size; ++x) {
            // Rows are written from the top, but cells count from the bottom: on a board of 9, y =
            // 3 is row 5, as 9 - 1 - 5 = 3.
            const bool isFirstMove =
                std::ranges::find(FirstMoveCells, std::pair(x, size - 1 - row)) != FirstMoveCells.end();
            // Drawn for the forced red cells too, so that they do not shift the colours of the
            // cells after them.
            const char color = colors[pick(random)];
            board += fmt::format(" {}", isFirstMove ? 'R' : color);
        }
        board += "\n";
    }
    return fmt::format("seed: 1\nmoves: {}\ngoals: Red 99999\nrefill: Red; Yellow; Green; Blue\nboard:\n{}", Moves,
                       board);
}

/// The cells of a state's board by their colour.
std::map<std::pair<int, int>, std::string> ColorsIn(const std::string& state) {
    // A colour is filed under the x and y read last, so the state must give a cell's coordinates
    // before its colour. A colour that is not a string, such as null, leaves the cell out.
    std::map<std::pair<int, int>, std::string> colors;
    JsonReader reader(state, JsonReader::Extent::WholeText);
    int x = 0;
    int y = 0;
    for (const JsonToken* token = &reader.Next(); token->kind != JsonToken::Kind::End; token = &reader.Next()) {
        if (token->kind != JsonToken::Kind::Name) {
            continue;
        }
        // Copied, because the name is still needed after the reader has moved on to the value.
        const std::string name = token->text;
        const JsonToken& value = reader.Next();
        if (name == "x") {
            x = std::stoi(value.text);
        } else if (name == "y") {
            y = std::stoi(value.text);
        } else if (name == "color" && value.kind == JsonToken::Kind::String) {
            colors[{x, y}] = value.text;
        }
    }
    return colors;
}

/// Three neighbouring cells of one colour in a line, as `chain` takes them; the same move on every size of board.
std::string ThreeOfAColor(const std::string& state) {
    const auto colors = ColorsIn(state);
    // A cell off the board or without a colour gives an empty text, which ends a line there.
    const auto colorAt = [&colors](int x, int y) {
        const auto found = colors.find({x, y});
        return found == colors.end() ? std::string() : found->second;
    };
    // From the middle out: the edges of a large board may lie under the heads-up display.
    std::vector<std::pair<std::pair<int, int>, std::string>> cells(colors.begin(), colors.end());
    // For 81 coloured cells the side is 9 and the middle 4.
    const int middle = static_cast<int>(std::sqrt(static_cast<double>(cells.size()))) / 2;
    // Nearest first, by steps along x and y. Equal distances keep the map's order, so the same
    // state gives the same move.
    std::ranges::stable_sort(cells, {}, [middle](const auto& entry) {
        return std::abs(entry.first.first - middle) + std::abs(entry.first.second - middle);
    });
    for (const auto& [cell, color] : cells) {
        // Four directions are enough, since the opposite four are the same lines begun at their
        // other end. From 4,4 the last one gives "4,4 5,3 6,2".
        for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(0, 1), std::pair(1, 1), std::pair(1, -1)}) {
            const auto [x, y] = cell;
            if (colorAt(x + dx, y + dy) == color && colorAt(x + 2 * dx, y + 2 * dy) == color) {
                return fmt::format("{},{} {},{} {},{}", x, y, x + dx, y + dy, x + 2 * dx, y + 2 * dy);
            }
        }
    }
    throw Error("The board has no three chips of one colour in a line.");
}

/// Milliseconds of frames for each move on a board of that size.
double MoveCost(int size) {
    const std::filesystem::path checkout = Checkout();
    // Declared before the player, so the folder outlives the game that reads from it.
    const ScratchFolder content;
    const std::filesystem::path levels = std::filesystem::path(content.Path()) / "Levels";
    std::filesystem::create_directories(levels);
    const std::filesystem::path source = levels / fmt::format("{}.level", LevelName);
    // The unnamed stream closes at the end of this statement, so the source is on disk before
    // Python reads it.
    std::ofstream(source) << LevelSource(size);
    RunProgram("python3",
               {"-c", std::string(CompileLevel), (checkout / "Tools" / "ContentBuild").string(), source.string(),
                (levels / fmt::format("{}.asset.json", LevelName)).string(), (checkout / "Content").string()});

    Player player(false, content.Path());
    const auto run = [&player](const std::string& command) { return player.Run(command); };
    run("enter 0");
    const std::string state = run("state");
    std::ptrdiff_t cells = 0;
    for (std::size_t at = state.find(R"("inZone")"); at != std::string::npos; at = state.find(R"("inZone")", at + 1)) {
        ++cells;
    }
    // Shows that the generated level is the one being played: a size of 9 must give 81 cells.
    if (cells != size * size) {
        throw Error(fmt::format("The board measured for {0}x{0} has {1} cells.", size, cells));
    }
    run(fmt::format("chain {}", FirstMove));
    run("wait board");
    // The answer is dropped. The cost below relies on `stats` counting afresh from here, which
    // keeps entering the level and the first move out of it.
    run("stats");
    for (int move = 1; move < Moves; ++move) {
        const std::string chain = ThreeOfAColor(run("state"));
        run("chain " + ThreeOfAColor(run("state")));
        run("wait board");
    }
    // Read before the state is asked for again, directly after the last move has settled.
    const std::string stats = run("stats");
    if (const double movesLeft = NumberIn(run("state"), "movesLeft"); movesLeft != 0) {
        throw Error(fmt::format("The {0}x{0} board took {1} of {2} moves.", size, Moves - movesLeft, Moves));
    }
    // Frames times their mean is the total time: 300 frames of 0.1 ms are 30 ms, or 6 ms for each
    // of the five counted moves.
    return NumberIn(stats, "frames") * NumberIn(stats, "frameMsMean") / (Moves - 1);
}

}

void MeasureBoardGrowth(const std::vector<int>& sizes) {
    std::optional<double> firstCost;
    std::optional<int> firstSize;
    for (const int size : sizes) {
        const double cost = MoveCost(size);
        if (!firstCost) {
            firstCost = cost;
            firstSize = size;
        }
        // Sizes 9 and 18 give 324 / 81 = 4 times the cells, so a cost that also reads 4 times
        // grows in step with the board.
        const double cells = static_cast<double>(size * size) / (*firstSize * *firstSize);
        std::cout << fmt::format(
                         "{0:2}x{0:<2}: {1:8.3f} ms of frames a move; {2:5.2f} times the first size's, for "
                         "{3:5.2f} times its cells",
                         size, cost, cost / *firstCost, cells)
                  << std::endl;
    }
}

}
