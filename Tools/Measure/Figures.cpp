/*
 * Plays the game's levels through playtest commands and prints what the `stats` answers say about
 * frame times, draw calls, live objects and memory. A `stats` call whose answer is dropped marks
 * where a measured stretch begins, and the next one reads it, so the order of the commands decides
 * which frames count. The targets are printed beside the figures for the reader to compare;
 * missing one does not make the run fail.
 */
#include "Tools/Measure/Figures.h"

#include "Tools/Measure/Player.h"

#include <fmt/format.h>

#include <iostream>

namespace Kestrane::Measure {
namespace {

/// Frames summed over the levels. A 99th percentile over all of them is at most the largest of the levels' own.
struct FrameFigures {
    // The levels' means are weighted by their frames: 100 frames at 0.1 ms and 300 at 0.3 ms make
    // 100 ms over 400 frames, a mean of 0.25 and not 0.2.
    void Add(const std::string& stats) {
        const double count = NumberIn(stats, "frames");
        frames += count;
        totalMs += count * NumberIn(stats, "frameMsMean");
        // Percentiles cannot be combined from the levels' summaries, so the largest stands as an
        // upper bound.
        p99Ms = std::max(p99Ms, NumberIn(stats, "frameMsP99"));
        maxMs = std::max(maxMs, NumberIn(stats, "frameMsMax"));
        drawCalls = std::max(drawCalls, NumberIn(stats, "drawCallsMax"));
    }

    double frames = 0;
    double totalMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    double drawCalls = 0;
};

FrameFigures AutoplayEveryLevel(bool isRendering) {
    Player player(isRendering);
    FrameFigures figures;
    player.PlayEveryLevel([&player, &figures](int /*room*/) {
        // Leaves the frames spent on entering the level out of the autoplay's figures.
        player.Run("stats");
        player.Run("autoplay");
        figures.Add(player.Run("stats"));
    });
    return figures;
}

}

void MeasureIdleFrames() {
    const FrameFigures figures = AutoplayEveryLevel(false);
    std::cout << fmt::format(
                     "frames without drawing, autoplay of every level: {:.0f} frames, mean {:.3f} ms "
                     "(target 0.08), 99th percentile at most {:.3f} ms (target 0.5), longest {:.3f} ms",
                     figures.frames, figures.totalMs / figures.frames, figures.p99Ms, figures.maxMs)
              << std::endl;
}

void MeasureDrawnFrames() {
    const FrameFigures figures = AutoplayEveryLevel(true);
    std::cout << fmt::format(
                     "drawn frames, autoplay of every level: {:.0f} frames, mean {:.3f} ms, 99th percentile "
                     "at most {:.3f} ms (target 8), longest {:.3f} ms, at most {:.0f} draw calls (target 30)",
                     figures.frames, figures.totalMs / figures.frames, figures.p99Ms, figures.maxMs, figures.drawCalls)
              << std::endl;
}

void MeasureLevelLoading() {
    Player player(true);
    double longestMs = 0;
    int longestRoom = 0;
    for (int room = 0, count = player.RoomCount(); room < count; ++room) {
        // The way back from the previous level must be over before the count restarts, or its
        // frames could pass for this level's loading.
        player.Run("wait rooms");
        player.Run("stats");
        player.Run(fmt::format("enter {}", room));
        // On a tie the earlier room stays.
        if (const double ms = NumberIn(player.Run("stats"), "frameMsMax"); ms > longestMs) {
            longestMs = ms;
            longestRoom = room;
        }
        // Played after the reading, so these frames do not count towards the loading.
        player.Run("autoplay");
        player.Run("leave");
    }
    std::cout << fmt::format("longest drawn frame from the rooms to a level's board: {:.3f} ms, room {} (target 33)",
                             longestMs, longestRoom)
              << std::endl;
}

void MeasureRounds(int levels) {
    constexpr double MemoryTolerance = 0.02;
    Player player(false);
    const int rooms = player.RoomCount();
    std::optional<double> firstObjects;
    std::optional<double> firstMegabytes;
    bool isSteady = true;
    // Counted up in the inner loop, so the last round is always finished: 100 levels over 8 rooms
    // make 13 rounds, 104 levels.
    for (int played = 0; played < levels;) {
        // Whole rounds only: the rooms screen is compared with the carousel on the same room.
        for (int room = 0; room < rooms; ++room, ++played) {
            player.Run(fmt::format("enter {}", room));
            player.Run("autoplay");
            player.Run("leave");
        }
        player.Run("wait rooms");
        const std::string stats = player.Run("stats");
        const double objects = NumberIn(stats, "liveObjects");
        const double megabytes = NumberIn(stats, "rssMb");
        // The first round sets the baseline, so what the game loads once and keeps does not count
        // as growth. That round is compared with itself and passes.
        if (!firstObjects) {
            firstObjects = objects;
            firstMegabytes = megabytes;
        }
        // Objects must match exactly, while memory may differ either way: after 200 MB at first,
        // 203 MB passes and 205 MB does not.
        const bool isWithin = objects == *firstObjects && std::abs(megabytes / *firstMegabytes - 1) <= MemoryTolerance;
        // One round outside the limits settles the verdict, even if later rounds come back within
        // them.
        isSteady = isSteady && isWithin;
        std::cout << fmt::format("after {:3} levels, at the rooms: {:.0f} live objects, {:.1f} MB{}", played, objects,
                                 megabytes, isWithin ? "" : " (differs from the first round)")
                  << std::endl;
    }
    std::cout << (isSteady ? "steady: the same objects, memory within 2%" : "not steady") << std::endl;
}

}
