// Plays the game for a long time in ways that might leave it stuck, and says what went wrong.

#include "Tools/Soak/ChainSoak.h"
#include "Tools/Soak/FramePaces.h"
#include "Tools/Soak/MonkeyRuns.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <iostream>

using namespace Kestrane;

namespace {

// Runs the same settings twice. The second run serves only for comparison, so just the first run's
// faults are printed and counted.
int ReportChains(int chains, std::uint32_t seed) {
    const Soak::ChainSoakSettings settings{.chains = chains, .seed = seed, .rooms = Soak::RoomsWithEveryBoardFeature()};
    const Soak::ChainSoakResult first = Soak::SoakWithChains(settings);
    const Soak::ChainSoakResult second = Soak::SoakWithChains(settings);
    for (const std::string& fault : first.faults) {
        std::cout << fault << '\n';
    }
    // Compares the full `state` texts in order, so any difference in an answer counts, as does a
    // different number of boards.
    const bool isRepeated = first.boards == second.boards;
    std::cout << fmt::format(
        "{} chains at rest of {}, {} not counted as moves, over {} levels; {} faults; the second run "
        "{}\n",
        first.boards.size(), chains, first.refusedChains, first.levelsPlayed, first.faults.size(),
        isRepeated ? "gave the same boards" : "gave other boards");
    // The count catches a soak that was cut short: 998 boards for 1000 chains is a failure even if
    // the two runs agree.
    return first.faults.empty() && isRepeated && std::ssize(first.boards) == chains ? EXIT_SUCCESS : EXIT_FAILURE;
}

int ReportMonkeys(const Soak::MonkeyRunSettings& settings) {
    // A run at a time, so that a long soak says what it finds as it goes.
    std::size_t faults = 0;
    // Goes through seeds and starts in the same order as `RunMonkeys` would with the full
    // settings, so the split changes when faults are shown, not what is played.
    for (int run = 0; run < settings.seeds; ++run) {
        for (const int start : settings.starts) {
            // With a first seed of 1 and 200 seeds, the runs have seeds 1 to 200, and each start
            // gets the same ones.
            const Soak::MonkeyRunSettings one{.seeds = 1,
                                              .firstSeed = settings.firstSeed + static_cast<std::uint32_t>(run),
                                              .actions = settings.actions,
                                              .starts = {start}};
            for (const std::string& fault : Soak::RunMonkeys(one).faults) {
                std::cout << fault << '\n' << std::flush;
                ++faults;
            }
        }
    }
    // Widened before the product is taken. 200 seeds from all 13 starts make 2600 runs.
    std::cout << fmt::format("{} monkey runs of {} actions: {} seeds from each of {} starts; {} faults\n",
                             static_cast<std::size_t>(settings.seeds) * settings.starts.size(), settings.actions,
                             settings.seeds, settings.starts.size(), faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// `rooms` for the rooms screen, else a level's number.
std::vector<int> StartsNamed(const std::vector<std::string>& names) {
    if (names.empty()) {
        return Soak::EveryStart();
    }
    std::vector<int> starts;
    starts.reserve(names.size());
    for (const std::string& name : names) {
        // The option check in `main` lets through only `rooms` and known level numbers, so the
        // conversion always gets digits.
        starts.push_back(name == "rooms" ? Soak::RoomsScreen : std::stoi(name));
    }
    return starts;
}

// Rooms count from 0: 12 levels are rooms 0 to 11, and on three paces that makes 36 games.
int ReportFramePaces(int levels) {
    int lost = 0;
    int faults = 0;
    for (const Soak::FramePace& pace : Soak::HardFramePaces()) {
        for (int room = 0; room < levels; ++room) {
            const Soak::LevelOutcome outcome = Soak::PlayLevel(room, pace);
            for (const std::string& fault : outcome.faults) {
                std::cout << fmt::format("{}, room {}: {}\n", pace.name, room, fault);
            }
            if (!outcome.isWon) {
                std::cout << fmt::format("{}, room {}: not won, it ended {}\n", pace.name, room, outcome.ending);
            }
            // Losses and faults are counted apart, since a level can be won and still have logged
            // an error. Either one makes the result a failure.
            lost += outcome.isWon ? 0 : 1;
            faults += static_cast<int>(outcome.faults.size());
        }
    }
    std::cout << fmt::format("{} levels on each of {} paces: {} not won; {} faults\n", levels,
                             Soak::HardFramePaces().size(), lost, faults);
    return lost == 0 && faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

// The handler around the whole body turns any standard exception, such as a folder that cannot be
// made, into one line on the error stream and a failing exit code.
int main(int argc, char** argv) try {
    CLI::App options("Plays Kestrane at length, looking for a board or a game that is stuck.", "kestrane-soak");
    options.require_subcommand(1);

    // The options below are bound to these variables, whose starting values are the defaults. They
    // must stay alive until the parse has filled them.
    int chains = 1'000;
    std::uint32_t seed = 1;
    CLI::App* chainsCommand = options.add_subcommand(
        "chains", "Random legal chains over the levels with every board feature, twice, checking the board after each");
    chainsCommand->add_option("--chains", chains, "How many (default: 1000)")->check(CLI::Range(1, 1'000'000));
    chainsCommand->add_option("--seed", seed, "Decides the chains (default: 1)");

    Soak::MonkeyRunSettings monkeys;
    std::vector<std::string> startNames;
    CLI::App* monkeysCommand = options.add_subcommand(
        "monkeys", "Random play from the rooms and from each level, a run per seed and start, then back to the rooms");
    monkeysCommand->add_option("--seeds", monkeys.seeds, "How many seeds from each start (default: 200)")
        ->check(CLI::Range(1, 100'000));
    monkeysCommand->add_option("--first-seed", monkeys.firstSeed, "The first run's seed (default: 1)");
    monkeysCommand->add_option("--actions", monkeys.actions, "Actions in each run (default: 5000)")
        ->check(CLI::Range(1, 10'000'000));
    // The names that `--start` accepts, `rooms` and then 0 to 11. Taking the levels from
    // `EveryStart` keeps the check in step with what can really be played.
    std::vector<std::string> levelNames{"rooms"};
    for (const int level : Soak::EveryStart()) {
        if (level != Soak::RoomsScreen) {
            levelNames.push_back(std::to_string(level));
        }
    }
    monkeysCommand
        ->add_option("--start", startNames,
                     "Start only here: 'rooms' or a level's number, and again for more (default: the rooms and every "
                     "level)")
        ->check(CLI::IsMember(levelNames));

    int levels = 12;
    CLI::App* framesCommand = options.add_subcommand(
        "frames", "Every level played as autoplay does, on frames of 1/20 s, of 1/144 s and with half-second stalls");
    framesCommand->add_option("--levels", levels, "The first how many levels (default: 12)")->check(CLI::Range(1, 12));
    // This macro returns from `main` by itself, with the parser's exit code, on a request for help
    // or a bad option. Nothing below runs then.
    CLI11_PARSE(options, argc, argv);

    // No display is needed, unless the caller chose one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // A command converts to true if it was given, and exactly one must be. The offscreen setting
    // has to come before this, as each report starts games.
    if (*chainsCommand) {
        return ReportChains(chains, seed);
    }
    if (*framesCommand) {
        return ReportFramePaces(levels);
    }
    if (*monkeysCommand) {
        // Can only be done after the parse, which fills the names. With none given, the rooms and
        // every level are used.
        monkeys.starts = StartsNamed(startNames);
        return ReportMonkeys(monkeys);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kestrane-soak: " << error.what() << '\n';
    return EXIT_FAILURE;
}
