#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline LevelDuration {

/// How long a level played against the clock lasts, in seconds.
class LevelDurationContainer final : public BaseBehaviour {
public:
    static void Describe(Type<LevelDurationContainer>& type);

    int CurrentLevelDuration() const { return _currentLevelDuration.value_or(_defaultDuration); }
    void SetLevelDuration(int seconds) { _currentLevelDuration = seconds; }
    void Reset() { _currentLevelDuration.reset(); }

private:
    int _defaultDuration = 150;
    std::optional<int> _currentLevelDuration;
};

/// Runs a level's time down, in real seconds.
class LevelDurationTimer final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable {
public:
    static void Describe(Type<LevelDurationTimer>& type);

    Event<> TimerStarted;
    Event<> TimerEnded;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override { _levelEndedTime.reset(); }

    /// Always from the full duration.
    void StartTimer();
    bool TryPause();
    bool TryContinue();

    bool IsPaused() const { return _isPaused; }
    float CurrentLevelDuration() const { return static_cast<float>(_currentLevelDuration); }
    /// Rounded up.
    int RestSeconds() const { return Math::CeilToInt(static_cast<float>(_restTime)); }

private:
    void FixedUpdate() override;

    Ref<LevelDurationContainer> _levelDurationContainer;
    /// Empty while it is not running.
    std::optional<double> _levelEndedTime;
    double _restTime = 0;
    int _currentLevelDuration = 0;
    bool _isPaused = false;
};

/// Stops the clock while it is enabled, as on a popup.
class TimerPauseAgent final : public BaseBehaviour, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override { _levelDurationTimer->TryPause(); }
    void OnDisable() override { _levelDurationTimer->TryContinue(); }

    Ref<LevelDurationTimer> _levelDurationTimer;
};

}
