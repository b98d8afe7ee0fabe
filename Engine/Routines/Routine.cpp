/*
 * Ties a coroutine's frame to its owner and to the state that runs it. A handle holds that state
 * weakly, so it may outlive the routine.
 */
#include "Engine/Routines/Routine.h"

#include "Engine/Routines/RoutineRunner.h"

namespace Kestrane::Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed on return, when the new one is already in place; assigning a
    // routine to itself keeps its frame.
    const Routine replaced(std::exchange(_frame, std::exchange(other._frame, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

void Routine::await_suspend(Frame caller) const {
    // Resumes nothing itself: the loop in Step goes on with the nested frame.
    caller.promise().state->Enter(_frame);
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().error) {
        std::rethrow_exception(_frame.promise().error);
    }
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) {
        state->Stop();
    }
}

}
