/*
 * Hosts the game and advances it frame by frame on a simulated clock, so game time depends on the
 * frames run and not on the machine's speed. RunFor and RunUntil both go through RunFrame, which
 * also collects the timings that TakeStats sums up. Errors in the game's log are gathered on the
 * side for the final verdict.
 */
#include "Tools/Playtest/Session.h"

#include "Engine/Files/DataFolder.h"
#include "Engine/Randomness/Random.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Time/SystemClock.h"
#include "Engine/Window/Window.h"

#include <fmt/format.h>

#include <numeric>

namespace Kestrane::Playtest {

Session::Session(SessionSettings settings)
    : _settings(std::move(settings)),
      _application({.dataFolder = DataFolder::Prepare(_settings.dataFolder),
                    .contentFolders = _settings.contentFolders,
                    .contentUrl = _settings.contentUrl,
                    .areCheatsAllowed = _settings.areCheatsAllowed}) {
    Services::Provide<SystemClock>(std::make_shared<SimulatedClock>());
    // The seed, the clock and the log handler must be in place before the first scene loads, so
    // that its random draws can be repeated and its errors are recorded.
    Random::Seed(_settings.seed);
    Screen::SetWindowSize(_settings.size);
    if (_settings.isRendering) {
        Window::Open({.size = _settings.size, .isOffscreen = true});
    }
    Log::Written() += {this, &Session::OnLogWritten};
    Log::Guard(nullptr, [] { SceneManager::Load(Assets::FirstScene()); });
}

Session::~Session() {
    // The handler points at this session and must not outlive it.
    Log::Written() -= {this, &Session::OnLogWritten};
}

void Session::RunFrame(double seconds) {
    if (_hasQuit || Application::IsQuitRequested()) {
        throw PlaytestError("The game has quit.");
    }
    // The clock moves first, so the frame already sees its new time.
    dynamic_cast<SimulatedClock&>(Services::Get<SystemClock>())
        .Advance(TimeSpan(std::llround(seconds * TimeSpan::TicksPerSecond)));

    // Measures the real time the frame costs, unlike `seconds`, which is simulated.
    const auto start = std::chrono::steady_clock::now();
    _application.RunFrame(seconds);
    _frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (const Graphics* graphics = Services::Find<Graphics>()) {
        _drawCallsMax = std::max(_drawCallsMax, graphics->DrawCalls());
    }
}

void Session::RunFor(double seconds) {
    // Rounds to whole frames but runs at least one, even for 0 s.
    for (long frames = std::max(1L, std::lround(seconds / _settings.frameSeconds)); frames > 0; --frames) {
        RunFrame();
    }
}

void Session::RunUntil(std::string_view what, const Delegate<bool()>& condition) {
    // The limit is in game time. A condition that already holds returns without running a frame.
    const double deadline = FrameTime::UnscaledTime() + LongestWait;
    while (!condition()) {
        if (FrameTime::UnscaledTime() >= deadline) {
            throw PlaytestError(fmt::format("Waited {} s in vain for {}.", LongestWait, what));
        }
        RunFrame();
    }
}

void Session::Quit() {
    // A second call does nothing, and RunFrame throws from here on.
    if (!std::exchange(_hasQuit, true)) {
        _application.Shutdown();
    }
}

FrameStats Session::TakeStats() {
    std::vector<double> frameMs = std::exchange(_frameMs, {});
    if (frameMs.empty()) {
        return {};
    }
    std::ranges::sort(frameMs);
    // The 99th percentile is the nearest rank, rounded up: for 200 frames the index is 19,899 /
    // 100 - 1 = 197, the 198th smallest; for a single frame it is 0.
    return {.frames = static_cast<int>(frameMs.size()),
            .meanMs = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / static_cast<double>(frameMs.size()),
            .p99Ms = frameMs[(frameMs.size() * 99 + 99) / 100 - 1],
            .maxMs = frameMs.back(),
            .drawCallsMax = std::exchange(_drawCallsMax, 0)};
}

void Session::OnLogWritten(const LogEntry& entry) {
    if (entry.level >= LogLevel::Error) {
        _loggedErrors.push_back(entry.context.empty() ? entry.message : entry.message + " <" + entry.context + ">");
    }
}

}
