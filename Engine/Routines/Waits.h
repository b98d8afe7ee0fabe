#pragma once

#include "Engine/Routines/Routine.h"

namespace Kestrane::Engine {

/// Something that a routine can wait for: `co_await process;` on a shared pointer to it.
class IWait {
public:
    virtual ~IWait() = default;
    /// Asked at once, and then once a frame.
    virtual bool KeepWaiting() = 0;
    /// The routine was stopped while it waited for this.
    virtual void Abandon() {}
};

/// What a suspended routine waits for.
struct PendingWait {
    enum class Kind { Frame, EndOfFrame, Seconds, UnscaledSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*isOver)(void* condition) = nullptr;
    void* condition = nullptr;
    IWait* abandon = nullptr;
};

void SuspendRoutine(Routine::Frame frame, const PendingWait& wait);

// NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static)

template <PendingWait::Kind Kind>
class TimedWait {
public:
    explicit TimedWait(float seconds = 0) : _seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { SuspendRoutine(frame, {.kind = Kind, .seconds = _seconds}); }
    void await_resume() const {}

private:
    float _seconds;
};

using NextFrame = TimedWait<PendingWait::Kind::Frame>;
/// Resumes after this frame's drawing.
using EndOfFrame = TimedWait<PendingWait::Kind::EndOfFrame>;
/// Scaled time. Even 0 seconds last until the next frame.
using WaitForSeconds = TimedWait<PendingWait::Kind::Seconds>;
using WaitForUnscaledSeconds = TimedWait<PendingWait::Kind::UnscaledSeconds>;

/// Asks the condition at once, and then once a frame.
template <class F>
class WaitUntil {
    // GCC 12 destroys the captures of a lambda written inside a `co_await` twice.
    static_assert(std::is_trivially_copyable_v<F>, "Capture by reference: the routine's locals outlive the wait.");

public:
    explicit WaitUntil(F condition) : _condition(condition) {}

    bool await_ready() { return static_cast<bool>(_condition()); }
    void await_suspend(Routine::Frame frame) {
        SuspendRoutine(frame, {.kind = PendingWait::Kind::Condition, .isOver = &IsOver, .condition = this});
    }
    void await_resume() const {}

private:
    static bool IsOver(void* self) { return static_cast<WaitUntil*>(self)->await_ready(); }

    F _condition;
};

template <class F>
auto WaitWhile(F condition) {
    return WaitUntil([condition] { return !condition(); });
}

/// Waits for a shared `IWait`, which it keeps alive; null is no wait at all.
class WaitFor {
public:
    explicit WaitFor(std::shared_ptr<IWait> wait) : _wait(std::move(wait)) {}

    bool await_ready() const { return !_wait || !_wait->KeepWaiting(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    std::shared_ptr<IWait> _wait;
};

template <class T>
requires std::is_convertible_v<T*, IWait*> WaitFor operator co_await(const std::shared_ptr<T>& wait) {
    return WaitFor(wait);
}

/// Waits until another routine has ended or been stopped.
WaitFor operator co_await(const RoutineHandle& routine);

/// `co_await Finally(action);` takes no time, and has `action` run when this routine ends in any way: by returning,
/// by an exception or by being stopped. This is how a routine gives up a hold, since no destructor may run game code.
class Finally {
public:
    explicit Finally(const Action<>& action) : _action(&action) {}
    /// The action must be a named local, for the compiler fault that `WaitUntil` mentions.
    explicit Finally(Action<>&& action) = delete;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    const Action<>* _action;
};

// NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

}
