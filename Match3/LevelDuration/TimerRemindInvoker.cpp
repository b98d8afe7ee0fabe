/*
 * Raises reminders while the level timer runs down. TimerStarted fills a queue from the configured
 * marks, FixedUpdate compares its front with the seconds left, and TimerEnded switches the
 * checking off. RemindInvoked then reaches TimerRemindHandler, which passes it on to its own call
 * list.
 */
#include "Match3/LevelDuration/TimerRemindInvoker.h"

#include "Match3/LevelDuration/LevelDurationTimer.h"

namespace Kestrane::Match3::Runtime::inline LevelDuration {

KESTRANE_TYPE(TimeReminderIntervalsContainer);
KESTRANE_TYPE(TimerRemindInvoker, BaseBehaviour, IInjectable, IInitable, IDisposable);
KESTRANE_TYPE(TimerRemindHandler);

void TimeReminderIntervalsContainer::Describe(Type<TimeReminderIntervalsContainer>& type) {
    type.Is<BaseBehaviour>().Field("_remindingIntervals", &TimeReminderIntervalsContainer::_remindingIntervals);
}

void TimerRemindInvoker::InjectDependencies(DependencyContainer& container) {
    _levelDurationTimer = container.Resolve<LevelDurationTimer>();
    _timeReminderIntervalsContainer = container.Resolve<TimeReminderIntervalsContainer>();
}

void TimerRemindInvoker::Init() {
    _levelDurationTimer->TimerStarted += {this, &TimerRemindInvoker::OnTimerStarted};
    _levelDurationTimer->TimerEnded += {this, &TimerRemindInvoker::OnTimerEnded};
    SetEnabled(false);
}

void TimerRemindInvoker::Dispose() {
    _levelDurationTimer->TimerStarted -= {this, &TimerRemindInvoker::OnTimerStarted};
    _levelDurationTimer->TimerEnded -= {this, &TimerRemindInvoker::OnTimerEnded};
}

void TimerRemindInvoker::FixedUpdate() {
    // RestSeconds rounds up, so a mark of 30 is not yet due at 30.2 seconds, which read as 31, but
    // is due at 30.0. A due mark waits in the queue while nobody listens, and each step raises at
    // most one.
    if (_remindValues.empty()) {
        SetEnabled(false);
    } else if (const int seconds = _remindValues.front();
               seconds >= _levelDurationTimer->RestSeconds() && RemindInvoked.HasHandlers()) {
        // Taken out before the event, because a handler that restarts the timer refills the queue,
        // and a later pop would drop a fresh mark.
        _remindValues.pop_front();
        RemindInvoked.Raise(seconds);
    }
}

void TimerRemindInvoker::OnTimerStarted() {
    const std::vector<int>& intervals = _timeReminderIntervalsContainer->RemindIntervals();
    _remindValues.assign(intervals.begin(), intervals.end());
    // A mark beyond the full duration would be due at once: with 150 seconds, 180 goes and 150
    // stays.
    std::erase_if(_remindValues, [this](int seconds) {
        return static_cast<float>(seconds) > _levelDurationTimer->CurrentLevelDuration();
    });
    // Descending, so the front is the next mark to fall due.
    std::ranges::sort(_remindValues, std::greater());
    SetEnabled(true);
}

void TimerRemindHandler::Describe(Type<TimerRemindHandler>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>().Field("RemindHandled",
                                                                        &TimerRemindHandler::RemindHandled);
}

void TimerRemindHandler::InjectDependencies(DependencyContainer& container) {
    _timerRemindInvoker = container.Resolve<TimerRemindInvoker>();
}

void TimerRemindHandler::Init() {
    _timerRemindInvoker->RemindInvoked += {this, &TimerRemindHandler::OnRemindInvoked};
}

void TimerRemindHandler::Dispose() {
    _timerRemindInvoker->RemindInvoked -= {this, &TimerRemindHandler::OnRemindInvoked};
}

}
