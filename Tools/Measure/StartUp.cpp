/*
 * Compares the game's first frame and peak memory with those of a bare window. Both belong to a
 * whole process, so `MeasureStartUp` launches a new one for each sample: the floor program, then
 * this program as `game-start` and as `level-peak`. A child prints its sample as one line of JSON,
 * which the parent reads back, and the medians over the runs are set against each other.
 */
#include "Tools/Measure/StartUp.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Window/Window.h"
#include "Tools/Measure/Process.h"
#include "Tools/Playtest/Interpreter.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace Kestrane::Measure {
namespace {

// Both targets are multiples of the floor's figure, not milliseconds or megabytes.
constexpr double StartTarget = 1.5;
constexpr double MemoryTarget = 2;

void PrintSample(double milliseconds, double megabytes) {
    // `ReadSample` expects this very layout, and the floor program prints the same, so the three
    // must change together. The doubled braces print as single ones.
    std::cout << fmt::format("{{\"firstFrameMs\":{:.3f},\"peakMb\":{:.3f}}}", milliseconds, megabytes) << std::endl;
}

struct Sample {
    double milliseconds = 0;
    double megabytes = 0;
};

Sample ReadSample(const std::string& output) {
    Sample sample;
    // Both numbers must be read; other output ahead of the line makes the sample fail.
    if (std::sscanf(output.c_str(), R"({"firstFrameMs":%lf,"peakMb":%lf})", &sample.milliseconds, &sample.megabytes) !=
        2) {
        throw FormatError(fmt::format("A measuring run answered '{}'.", output));
    }
    return sample;
}

// Takes a copy, as it sorts. An even count gives the upper of the middle two: 10, 20, 30, 40 gives
// 30.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// Read while the child's arguments are put together, so launching the process counts towards its
// first frame.
std::string Started() {
    return std::to_string(SteadyNanoseconds());
}

}

void MeasureGameStart(std::int64_t started) {
    // Declared before the application, so the folder is still there while the game shuts down.
    const ScratchFolder saves;
    Application application(
        {.dataFolder = DataFolder::Prepare(saves.Path()), .contentFolders = Application::InstalledContent()});
    Window& window = Window::Open({.size = MeasuredSize});
    AudioOutput::Open();
    SceneManager::Load(Assets::FirstScene());
    window.Measure();
    application.RunFrame(1.0 / 60);
    // Waits until the frame's drawing is done; without it the clock could be read while the work
    // was still queued.
    glFinish();
    // Printed before the shutdown, which therefore adds to neither figure.
    PrintSample(MillisecondsSince(started), PeakMegabytes());
    application.Shutdown();
}

void MeasureLevelPeak(int room) {
    const ScratchFolder saves;
    Playtest::Interpreter interpreter({.dataFolder = saves.Path(), .isRendering = true, .size = MeasuredSize});
    AudioOutput::Open();
    for (const std::string& command : {fmt::format("enter {}", room), std::string("autoplay")}) {
        if (const std::string answer = interpreter.Execute(command); !answer.starts_with(R"({"ok":true)")) {
            throw Error(fmt::format("'{}' answered {}", command, answer));
        }
    }
    // The time is a mere filler that keeps the line's layout; `MeasureStartUp` takes the megabytes
    // alone from this run.
    PrintSample(0, PeakMegabytes());
    interpreter.GetSession().Quit();
}

void MeasureStartUp(int runs, int room) {
    const std::string size = fmt::format("{}x{}", MeasuredSize.x, MeasuredSize.y);
    std::vector<double> floorMs, floorMb, gameMs, gameMb;
    for (int run = 0; run < runs; ++run) {
        const Sample floor = ReadSample(RunBeside("kestrane-floor", {"--size", size, "--started", Started()}));
        floorMs.push_back(floor.milliseconds);
        floorMb.push_back(floor.megabytes);
        const Sample game = ReadSample(RunBeside("kestrane-measure", {"game-start", "--started", Started()}));
        gameMs.push_back(game.milliseconds);
        const Sample level = ReadSample(RunBeside("kestrane-measure", {"level-peak", "--room", std::to_string(room)}));
        // The two peaks come from separate processes, and the larger one counts: 180 MB at the
        // start and 230 MB in the level give 230.
        gameMb.push_back(std::max(game.megabytes, level.megabytes));
    }
    // The medians are taken figure by figure, so a start and a peak may stem from different runs.
    const double floorStart = Median(floorMs);
    const double floorPeak = Median(floorMb);
    const double gameStart = Median(gameMs);
    const double gamePeak = Median(gameMb);
    std::cout << fmt::format("floor: first frame {:.0f} ms, {:.1f} MB\n", floorStart, floorPeak)
              << fmt::format("game:  first frame {:.0f} ms ({:.2f} times the floor; target {})\n", gameStart,
                             gameStart / floorStart, StartTarget)
              << fmt::format("       peak in level {} {:.1f} MB ({:.2f} times the floor; target {})\n", room, gamePeak,
                             gamePeak / floorPeak, MemoryTarget)
              << fmt::format("(medians of {} runs each)", runs) << std::endl;
}

}
