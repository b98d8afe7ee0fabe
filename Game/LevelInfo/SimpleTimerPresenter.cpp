/*
 * Runs a routine that polls a time and redraws a text when that time has changed. Each pass takes
 * DisplayTime from a derived class, picks a format by the units that are above zero, and hands the
 * finished string to OnTimerTextUpdated. The last drawn time serves both to detect a change and to
 * decide whether the cached format still fits.
 */
#include "Game/LevelInfo/SimpleTimerPresenter.h"

#include "Engine/Strings/Format.h"
#include "Engine/Text/Text.h"
#include "Match3/LevelDuration/LevelDurationTimer.h"

namespace Kestrane::Game::Runtime::inline LevelInfo {

namespace {

// Looks the text up once and keeps it. A failed lookup is not remembered, so the next redraw tries
// again.
Ref<Text> FindText(const Component& component, Ref<Text>& cache) {
    if (!cache) {
        cache = component.GetComponent<Text>();
    }
    return cache;
}

}

KESTRANE_TYPE(SimpleTimerPresenter);
KESTRANE_TYPE(SimpleRichTextTimerPresenter);
KESTRANE_TYPE(SimpleTextTimerPresenter);
KESTRANE_TYPE(LevelDurationTimerPresenter);

void SimpleTimerPresenter::Describe(Type<SimpleTimerPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>()
        .Field("_textFormat", &SimpleTimerPresenter::_textFormat)
        .Field("_daysTimeFormat", &SimpleTimerPresenter::_daysTimeFormat)
        .Field("_hoursTimeFormat", &SimpleTimerPresenter::_hoursTimeFormat)
        .Field("_minutesTimeFormat", &SimpleTimerPresenter::_minutesTimeFormat)
        .Field("_secondsTimeFormat", &SimpleTimerPresenter::_secondsTimeFormat)
        .Field("_combineFormats", &SimpleTimerPresenter::_combineFormats)
        .Field("_timeoutSeconds", &SimpleTimerPresenter::_timeoutSeconds);
}

void SimpleTimerPresenter::OnEnable() {
    // The wait is built once, so a change to _timeoutSeconds after the first enable has no effect.
    if (!_timeout) {
        _timeout.emplace(_timeoutSeconds);
    }
    // Forgetting the last time lets a running count be drawn on the first pass, even if it equals
    // what was shown before the disable.
    ResetPreviousDisplayTime();
    // Disabling the component alone leaves its routine waiting; one is enough.
    _refreshRoutine.Stop();
    _refreshRoutine = StartRoutine(Refresh());
}

Routine SimpleTimerPresenter::Refresh() {
    while (IsActiveAndEnabled()) {
        if (const TimeSpan displayTime = DisplayTime(); displayTime != _previousDisplayTime) {
            UpdateText(displayTime);
            // Must follow UpdateText, which compares the new time with the old one to choose the
            // format. Set earlier, the two would always agree and the cached format would never be
            // rebuilt.
            _previousDisplayTime = displayTime;
        }
        co_await *_timeout;
    }
}

void SimpleTimerPresenter::UpdateText(TimeSpan displayTime) {
    OnTimerTextUpdated(Format(_textFormat, displayTime.ToString(CurrentTimeFormat(displayTime))));
}

const std::string& SimpleTimerPresenter::CurrentTimeFormat(TimeSpan displayTime) {
    // Only which units are above zero counts, not their values: going from 1:05:10 to 1:05:09
    // keeps the format, while going from 1:05:01 to 1:05:00 rebuilds it.
    const auto positives = [](TimeSpan time) {
        return std::array{time.Days() > 0, time.Hours() > 0, time.Minutes() > 0, time.Seconds() > 0};
    };
    // A first time that is as empty as the reset one still needs a format of its own.
    if (!_cachedTimeFormat || positives(displayTime) != positives(_previousDisplayTime)) {
        _cachedTimeFormat = BuildTimeFormat(displayTime);
    }
    return *_cachedTimeFormat;
}

std::string SimpleTimerPresenter::BuildTimeFormat(TimeSpan displayTime) const {
    const bool hasDays = displayTime.Days() > 0;
    const bool hasHours = displayTime.Hours() > 0;
    const bool hasMinutes = displayTime.Minutes() > 0;
    const bool hasSeconds = displayTime.Seconds() > 0;
    // The largest unit above zero decides alone: 65 seconds use the minutes format and show
    // "01:05" by default, and 45 seconds show "45". A time with no such unit falls through to the
    // seconds format.
    if (!_combineFormats) {
        if (hasDays) {
            return _daysTimeFormat;
        }
        if (hasHours) {
            return _hoursTimeFormat;
        }
        return hasMinutes ? _minutesTimeFormat : _secondsTimeFormat;
    }
    std::string format;
    const auto append = [&format](bool isPositive, const std::string& part) {
        // A part already contained in the format is not added again. With the default formats, 1
        // hour, 5 minutes and 3 seconds start from the hours format, which already ends in the
        // minutes and seconds parts, so nothing is appended.
        if (isPositive && format.find(part) == std::string::npos) {
            format += part;
        }
    };
    if (hasDays) {
        format += _daysTimeFormat;
    }
    append(hasHours, _hoursTimeFormat);
    append(hasMinutes, _minutesTimeFormat);
    append(hasSeconds, _secondsTimeFormat);
    return format;
}

void SimpleRichTextTimerPresenter::OnTimerTextUpdated(const std::string& timerText) {
    if (const Ref<Text> text = FindText(*this, _cachedText)) {
        text->SetText(timerText);
    }
}

void SimpleTextTimerPresenter::OnTimerTextUpdated(const std::string& timerText) {
    if (const Ref<Text> text = FindText(*this, _cachedText)) {
        text->SetText(timerText);
    }
}

TimeSpan LevelDurationTimerPresenter::DisplayTime() {
    return TimeSpan::FromSeconds(_levelDurationTimer->RestSeconds());
}

void LevelDurationTimerPresenter::InjectDependenciesInternal(DependencyContainer& container) {
    // Called through the base class's InjectDependencies, and needed before the refresh routine
    // first asks for DisplayTime.
    _levelDurationTimer = container.Resolve<LevelDurationTimer>();
}

}
