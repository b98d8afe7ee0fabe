// Measures the game against its speed and memory targets, each figure in processes of its own.

#include "Tools/Measure/BoardGrowth.h"
#include "Tools/Measure/Figures.h"
#include "Tools/Measure/StartUp.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

using namespace Kestrane;

// Parses one subcommand and runs its measurement. The try block covers the whole body, so an
// exception from a measurement becomes one line on standard error and a failing exit code, which
// `RunProgram` reports when this program was launched as a child.
int main(int argc, char** argv) try {
    CLI::App options("Measures Kestrane's start, memory and frames at 540x960.", "kestrane-measure");
    options.require_subcommand(1);

    int runs = 5;
    // Shared by `start-up` and `level-peak`, which cannot meet in one run, as exactly one
    // subcommand is required.
    int room = 0;
    CLI::App* startUp = options.add_subcommand("start-up", "The floor's and the game's first frame and peak memory");
    startUp->add_option("--runs", runs, "How many times to launch each (default: 5)")->check(CLI::Range(1, 100));
    startUp->add_option("--room", room, "The room whose level is played for the peak (default: 0)");

    std::int64_t started = 0;
    // `MeasureStartUp` launches this program again with `game-start` and `level-peak`, so their
    // names and options must match the arguments it passes.
    CLI::App* gameStart = options.add_subcommand("game-start", "One start of the game, to its first frame");
    gameStart->add_option("--started", started, "The steady clock at the launch, in nanoseconds")->required();
    CLI::App* levelPeak = options.add_subcommand("level-peak", "One level played, drawn, for its peak memory");
    levelPeak->add_option("--room", room, "The room whose level is played")->required();
    CLI::App* idleFrames = options.add_subcommand("idle-frames", "Frames without drawing over every level's autoplay");
    CLI::App* drawnFrames = options.add_subcommand("drawn-frames", "Drawn frames over every level's autoplay");
    CLI::App* loading = options.add_subcommand("loading", "The longest drawn frame while each level loads");
    int levels = 100;
    CLI::App* rounds = options.add_subcommand("rounds", "Levels in a row: objects and memory at the rooms screen");
    rounds->add_option("--levels", levels, "How many levels (default: 100)")->check(CLI::Range(1, 10000));
    // The order matters: the first size is the one that the others are compared with.
    std::vector<int> sizes{9, 18, 27, 36};
    CLI::App* boardGrowth = options.add_subcommand("board-growth", "The cost of a move as the board grows");
    boardGrowth->add_option("--sizes", sizes, "The boards' sides (default: 9 18 27 36)")->check(CLI::Range(3, 64));
    // Returns from `main` by itself on a bad option or a request for help, before anything is
    // measured.
    CLI11_PARSE(options, argc, argv);

    // The software driver, without a display, unless the caller chose one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument, 0, keeps a value that is already set. Both variables must be in place
    // before a window opens, and child processes inherit them, so the floor and the game run on
    // the same driver.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // A subcommand converts to true when it was given on the command line.
    if (*startUp) {
        Measure::MeasureStartUp(runs, room);
    } else if (*gameStart) {
        Measure::MeasureGameStart(started);
    } else if (*levelPeak) {
        Measure::MeasureLevelPeak(room);
    } else if (*idleFrames) {
        Measure::MeasureIdleFrames();
    } else if (*drawnFrames) {
        Measure::MeasureDrawnFrames();
    } else if (*loading) {
        Measure::MeasureLevelLoading();
    } else if (*rounds) {
        Measure::MeasureRounds(levels);
    } else if (*boardGrowth) {
        Measure::MeasureBoardGrowth(sizes);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kestrane-measure: " << error.what() << '\n';
    return EXIT_FAILURE;
}
