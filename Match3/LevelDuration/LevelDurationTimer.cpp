/*
 * Counts a level down against unscaled time and announces its start and end. StartTimer fixes the
 * moment of the end, and FixedUpdate derives the rest from it instead of summing steps, so uneven
 * steps add no error. A pause stores the rest, and continuing sets a new end from it.
 */
#include "Match3/LevelDuration/LevelDurationTimer.h"

namespace Kestrane::Match3::Runtime::inline LevelDuration {

KESTRANE_TYPE(LevelDurationContainer);
KESTRANE_TYPE(LevelDurationTimer);
KESTRANE_TYPE(TimerPauseAgent, BaseBehaviour, IInjectable);

void LevelDurationContainer::Describe(Type<LevelDurationContainer>& type) {
    type.Is<BaseBehaviour>()
        .Field("_defaultDuration", &LevelDurationContainer::_defaultDuration)
        .Method("SetLevelDuration", &LevelDurationContainer::SetLevelDuration)
        .Method("Reset", &LevelDurationContainer::Reset);
}

void LevelDurationTimer::Describe(Type<LevelDurationTimer>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>().Method("StartTimer", &LevelDurationTimer::StartTimer);
}

void LevelDurationTimer::InjectDependencies(DependencyContainer& container) {
    _levelDurationContainer = container.Resolve<LevelDurationContainer>();
}

void LevelDurationTimer::Init() {
    // Read once here, so a duration set on the container later has no effect on StartTimer until
    // Init runs again.
    _currentLevelDuration = _levelDurationContainer->CurrentLevelDuration();
    _restTime = _currentLevelDuration;
}

void LevelDurationTimer::StartTimer() {
    // Set here too, or the reminders of a second run would see the first run's 0.
    _restTime = _currentLevelDuration;
    _levelEndedTime = FrameTime::UnscaledTime() + _restTime;
    _isPaused = false;
    SetEnabled(true);
    TimerStarted.Raise();
}

bool LevelDurationTimer::TryPause() {
    if (!_levelEndedTime || _isPaused) {
        return false;
    }
    _isPaused = true;
    // With the end at 250, a pause at 210 keeps 40; continuing at 300 moves the end to 340.
    _restTime = *_levelEndedTime - FrameTime::UnscaledTime();
    return true;
}

bool LevelDurationTimer::TryContinue() {
    if (!_levelEndedTime || !_isPaused) {
        return false;
    }
    _isPaused = false;
    _levelEndedTime = FrameTime::UnscaledTime() + _restTime;
    return true;
}

void LevelDurationTimer::FixedUpdate() {
    if (!_levelEndedTime) {
        // Without an end time there is nothing to count, so the updates stay off until StartTimer
        // enables them.
        SetEnabled(false);
    } else if (!_isPaused) {
        _restTime = *_levelEndedTime - FrameTime::UnscaledTime();
        if (_restTime <= 0) {
            TimerEnded.Raise();
            _levelEndedTime.reset();
        }
    }
}

void TimerPauseAgent::InjectDependencies(DependencyContainer& container) {
    _levelDurationTimer = container.Resolve<LevelDurationTimer>();
}

}
