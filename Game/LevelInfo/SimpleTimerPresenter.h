#pragma once

#include "Core/Core.h"
#include "Engine/Time/TimeSpan.h"

namespace Kestrane::Engine {
class Text;
}
namespace Kestrane::Match3::Runtime::inline LevelDuration {
class LevelDurationTimer;
}

namespace Kestrane::Game::Runtime::inline LevelInfo {

/// Shows a count-down that some time source gives, redrawn at most once per timeout and only when the time it shows
/// changes. The picture has the largest unit that is not zero, or, combined, every such unit.
class SimpleTimerPresenter : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<SimpleTimerPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override { InjectDependenciesInternal(container); }
    void Init() override { InitInternal(); }

    /// The next cycle redraws the text.
    void ResetPreviousDisplayTime() { _previousDisplayTime = TimeSpan::Zero(); }

protected:
    virtual TimeSpan DisplayTime() = 0;
    void OnEnable() override;
    virtual void OnTimerTextUpdated(const std::string& timerText) = 0;
    virtual void InjectDependenciesInternal(DependencyContainer& /*container*/) {}
    virtual void InitInternal() {}

private:
    Routine Refresh();
    void UpdateText(TimeSpan displayTime);
    const std::string& CurrentTimeFormat(TimeSpan displayTime);
    std::string BuildTimeFormat(TimeSpan displayTime) const;

    std::string _textFormat = "{0}";
    std::string _daysTimeFormat = R"(dd\:hh\:mm\:ss)";
    std::string _hoursTimeFormat = R"(hh\:mm\:ss)";
    std::string _minutesTimeFormat = R"(mm\:ss)";
    std::string _secondsTimeFormat = "ss";
    bool _combineFormats = false;
    float _timeoutSeconds = 1;

    /// Made at the first enable.
    std::optional<WaitForSeconds> _timeout;
    RoutineHandle _refreshRoutine;
    TimeSpan _previousDisplayTime;
    /// None until a time has first been drawn.
    std::optional<std::string> _cachedTimeFormat;
};

/// Writes the timer into the text on its own object.
class SimpleRichTextTimerPresenter : public SimpleTimerPresenter {
public:
    static void Describe(Type<SimpleRichTextTimerPresenter>& type) { type.Is<SimpleTimerPresenter>(); }

protected:
    void OnTimerTextUpdated(const std::string& timerText) override;

private:
    Ref<Text> _cachedText;
};

/// The same, for a plain text.
class SimpleTextTimerPresenter : public SimpleTimerPresenter {
public:
    static void Describe(Type<SimpleTextTimerPresenter>& type) { type.Is<SimpleTimerPresenter>(); }

protected:
    void OnTimerTextUpdated(const std::string& timerText) override;

private:
    Ref<Text> _cachedText;
};

/// The time left of a timed level.
class LevelDurationTimerPresenter final : public SimpleRichTextTimerPresenter {
public:
    static void Describe(Type<LevelDurationTimerPresenter>& type) { type.Is<SimpleRichTextTimerPresenter>(); }

protected:
    TimeSpan DisplayTime() override;
    void InjectDependenciesInternal(DependencyContainer& container) override;

private:
    Ref<LevelDurationTimer> _levelDurationTimer;
};

}
