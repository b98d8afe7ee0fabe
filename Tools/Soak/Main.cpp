// Plays the game for a long time in ways that might leave it stuck, and says what went wrong.

#include "Tools/Soak/ChainSoak.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

using namespace Kestrane;

namespace {

int SoakWithChains(int chains, std::uint32_t seed) {
    const Soak::ChainSoakSettings settings{.chains = chains, .seed = seed, .rooms = Soak::RoomsWithEveryBoardFeature()};
    const Soak::ChainSoakResult first = Soak::SoakWithChains(settings);
    const Soak::ChainSoakResult second = Soak::SoakWithChains(settings);
    for (const std::string& fault : first.faults) {
        std::cout << fault << '\n';
    }
    const bool isRepeated = first.boards == second.boards;
    std::cout << fmt::format(
        "{} chains at rest of {}, {} not counted as moves, over {} levels; {} faults; the second run "
        "{}\n",
        first.boards.size(), chains, first.refusedChains, first.levelsPlayed, first.faults.size(),
        isRepeated ? "gave the same boards" : "gave other boards");
    return first.faults.empty() && isRepeated && std::ssize(first.boards) == chains ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv) try {
    CLI::App options("Plays Kestrane at length, looking for a board or a game that is stuck.", "kestrane-soak");
    options.require_subcommand(1);

    int chains = 1'000;
    std::uint32_t seed = 1;
    CLI::App* chainsCommand = options.add_subcommand(
        "chains", "Random legal chains over the levels with every board feature, twice, checking the board after each");
    chainsCommand->add_option("--chains", chains, "How many (default: 1000)")->check(CLI::Range(1, 1'000'000));
    chainsCommand->add_option("--seed", seed, "Decides the chains (default: 1)");
    CLI11_PARSE(options, argc, argv);

    // No display is needed, unless the caller chose one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (*chainsCommand) {
        return SoakWithChains(chains, seed);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kestrane-soak: " << error.what() << '\n';
    return EXIT_FAILURE;
}
