/*
 * Splits time reminders into three parts: a container with the marks, an invoker that watches the
 * timer, and a handler that forwards to its call list. The invoker works on its own copy of the
 * marks, taken at each timer start. A change to the container during a run therefore shows only
 * from the next start.
 */
#pragma once

#include "Core/Core.h"

#include <deque>

namespace Kestrane::Match3::Runtime::inline LevelDuration {
class LevelDurationTimer;
}

namespace Kestrane::Match3::Runtime::inline LevelDuration {

/// The seconds left at which the player is reminded of the time.
class TimeReminderIntervalsContainer final : public BaseBehaviour {
public:
    static void Describe(Type<TimeReminderIntervalsContainer>& type);

    const std::vector<int>& RemindIntervals() const { return _remindingIntervals; }
    void SetIntervals(std::vector<int> intervals) { _remindingIntervals = std::move(intervals); }
    // With no marks the next start queues nothing, and the invoker turns itself off.
    void Reset() { _remindingIntervals.clear(); }

private:
    std::vector<int> _remindingIntervals;
};

/// Raises a reminder as the timer passes each of those marks.
class TimerRemindInvoker final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable {
public:
    Event<int> RemindInvoked;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void FixedUpdate() override;
    void OnTimerStarted();
    // Marks still queued stay there, and the next start overwrites them.
    void OnTimerEnded() { SetEnabled(false); }

    Ref<LevelDurationTimer> _levelDurationTimer;
    Ref<TimeReminderIntervalsContainer> _timeReminderIntervalsContainer;
    // Kept in descending order, so marks leave from the front.
    std::deque<int> _remindValues;
};

/// Lets the scene answer a reminder.
class TimerRemindHandler final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable {
public:
    static void Describe(Type<TimerRemindHandler>& type);

    CallList<> RemindHandled;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    // The mark is dropped here, so the calls in RemindHandled are not told which one was passed.
    void OnRemindInvoked(int /*seconds*/) const { RemindHandled.Raise(); }

    Ref<TimerRemindInvoker> _timerRemindInvoker;
};

}
