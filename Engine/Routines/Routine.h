#pragma once

#include "Engine/Base/Delegate.h"

#include <coroutine>
#include <exception>
#include <vector>

namespace Kestrane::Engine {

class RoutineState;

/// A coroutine that spans frames. It does nothing until a component starts it (`StartRoutine`) or another routine
/// awaits it, which costs no frame. It can await what `Waits.h` offers.
///
/// Take arguments by value, and never let a callback point at a routine's locals: a stopped routine's are gone.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static)
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        Frame caller;
        std::exception_ptr error;
        std::vector<Action<>> cleanUps;
    };

    bool await_ready() const { return !_frame; }
    void await_suspend(Frame caller) const;
    /// An exception that left the nested routine goes on in the one that awaited it.
    void await_resume() const;
    // NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineState;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine. It tests true only while that routine runs, so one that ended in its first step is
/// never mistaken for a busy one.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Does nothing unless it runs. A routine that stops itself runs on until its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> _state;
};

}
