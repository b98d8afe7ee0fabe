/*
 * Counts the frames of each second of an interval and, when the interval ends, compares the mean
 * of its best seconds with the current target rate. A mean well below the target lowers it to that
 * mean, while one close to the target raises it by a fixed step, both within the configured
 * limits. Update collects, UpdateFrameRate decides, and ChangeFrameRate reports and applies. The
 * saved rate has to arrive through Sync before Awake, which applies it.
 */
#include "Core/FrameRateManagement/FrameRateController.h"

#include "Core/Saves/SaveGroup.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"

#include <fmt/format.h>

#include <numeric>

namespace Kestrane::Core::Runtime::inline FrameRateManagement {

KESTRANE_TYPE(FrameRateController);

void FrameRateController::Describe(Type<FrameRateController>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, ISynchronizable>()
        .Field("_frameRateAnalyzeInterval", &FrameRateController::_frameRateAnalyzeInterval)
        .Field("_intervalPercentile", &FrameRateController::_intervalPercentile)
        .Field("_frameRateDecreaseThreshold", &FrameRateController::_frameRateDecreaseThreshold)
        .Field("_frameRateIncreaseThreshold", &FrameRateController::_frameRateIncreaseThreshold)
        .Field("_frameRateIncreaseDelta", &FrameRateController::_frameRateIncreaseDelta)
        .Field("_minFrameRate", &FrameRateController::_minFrameRate)
        .Field("_maxFrameRate", &FrameRateController::_maxFrameRate);
}

void FrameRateController::InjectDependencies(DependencyContainer& container) {
    _loadingPrioritySystem = container.Resolve<LoadingPrioritySystem>();
    _saveGroup = container.Resolve<SaveGroup>();
}

void FrameRateController::Init() {
    _saveGroup->RegisterSynchronizable("FrameRateController", this);
}

void FrameRateController::Sync(State& state) {
    state.SyncInt("TargetFPS", _currentFrameRate);
}

void FrameRateController::Awake() {
    // A negative rate means that none has been saved, so the first run starts at the maximum.
    SetFrameRate(_currentFrameRate < 0 ? _maxFrameRate : _currentFrameRate);
    // One counter per whole second: 10.5 seconds give 10. The lower bound keeps a negative
    // interval from turning into a huge unsigned size.
    _frameCounters.assign(std::max<std::int64_t>(_frameRateAnalyzeInterval.Ticks() / TimeSpan::TicksPerSecond, 0), 0);
    // UpdateFrameRate divides by this count, so it must be at least 1. Empty counters switch
    // Update off.
    if (BestSecondsCount() < 1) {
        _frameCounters.clear();
        Log::Error("The frame rate analysis interval is too short, so the frame rate will not adapt.", this);
    }
}

void FrameRateController::Update() {
    // Frames during loading are left out and the timer stands still, so an interval resumes where
    // it stopped.
    if (_frameCounters.empty() || _loadingPrioritySystem->CurrentPriority() != LoadingPriority::Low) {
        return;
    }
    // Must precede the indexing below, since the timer may have run past the last counter.
    // UpdateFrameRate sets it back to 0.
    if (_timer >= static_cast<float>(_frameCounters.size())) {
        UpdateFrameRate();
    }
    ++_frameCounters[static_cast<std::size_t>(_timer)];
    _timer += FrameTime::DeltaTime();
}

int FrameRateController::BestSecondsCount() const {
    // Rounds down: 85 percent of 10 seconds is 8, but of 1 second is 0. The cap at 100 keeps the
    // count within the number of counters.
    return std::min(_intervalPercentile, 100) * static_cast<int>(_frameCounters.size()) / 100;
}

void FrameRateController::UpdateFrameRate() {
    _timer = 0;
    std::vector<int> bestSeconds = _frameCounters;
    // Sorting in descending order lets the resize drop the slowest seconds, so brief stalls do not
    // lower the rate.
    std::ranges::sort(bestSeconds, std::greater());
    bestSeconds.resize(BestSecondsCount());
    const int mean = std::accumulate(bestSeconds.begin(), bestSeconds.end(), 0) / BestSecondsCount();

    int frameRate = _currentFrameRate;
    // With the default thresholds and a target of 60, a mean of 50 lowers it to 50, since 55 < 60.
    // A mean of 56 changes nothing, since 61 and 58 miss both conditions. At a target of 50, a
    // mean of 48 is enough to raise it to 60.
    if (mean + _frameRateDecreaseThreshold < _currentFrameRate) {
        frameRate = std::max(mean, _minFrameRate);
    } else if (mean + _frameRateIncreaseThreshold >= _currentFrameRate) {
        frameRate = std::min(_currentFrameRate + _frameRateIncreaseDelta, _maxFrameRate);
    }
    if (frameRate != _currentFrameRate) {
        ChangeFrameRate(frameRate, bestSeconds, mean);
    }
    // Cleared only now, because ChangeFrameRate logs the counters.
    std::ranges::fill(_frameCounters, 0);
}

void FrameRateController::ChangeFrameRate(int frameRate, const std::vector<int>& bestSeconds, int mean) {
    if (frameRate < _currentFrameRate) {
        Log::Info(fmt::format("Frame rate decreased from: {} to: {}", _currentFrameRate, frameRate));
        Log::Info(fmt::format("Frames per seconds during interval: {}", fmt::join(_frameCounters, ", ")));
    } else {
        Log::Info(fmt::format("Frame rate increased from: {} to: {}", _currentFrameRate, frameRate));
    }
    // Raised before SetFrameRate, while `_currentFrameRate` is still the old rate.
    OnFrameRateChanged.Raise(frameRate, _currentFrameRate, mean, bestSeconds.back(), bestSeconds.front());
    SetFrameRate(frameRate);
}

void FrameRateController::SetFrameRate(int frameRate) {
    _currentFrameRate = frameRate;
    // With vertical sync on, the engine is given the maximum, but the adapted rate is still kept
    // and saved.
    FrameTime::SetTargetFrameRate(FrameTime::IsVSyncEnabled() ? _maxFrameRate : frameRate);
}

}
