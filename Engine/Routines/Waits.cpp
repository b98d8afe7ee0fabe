/*
 * Turns each suspension into a `PendingWait` kept in the routine's state, to be polled and
 * abandoned through raw pointers.
 */
#include "Engine/Routines/Waits.h"

#include "Engine/Routines/RoutineRunner.h"

namespace Kestrane::Engine {
namespace {

class RoutineEnd final : public IWait {
public:
    explicit RoutineEnd(RoutineHandle routine) : _routine(std::move(routine)) {}

    bool KeepWaiting() override { return _routine.IsRunning(); }

private:
    RoutineHandle _routine;
};

}

void SuspendRoutine(Routine::Frame frame, const PendingWait& wait) {
    frame.promise().state->Suspend(wait);
}

void WaitFor::await_suspend(Routine::Frame frame) {
    // The raw pointers stay valid because this awaiter lives in the suspended coroutine frame and
    // holds the shared pointer.
    SuspendRoutine(frame, {.kind = PendingWait::Kind::Condition,
                           .isOver = [](void* wait) { return !static_cast<IWait*>(wait)->KeepWaiting(); },
                           .condition = _wait.get(),
                           .abandon = _wait.get()});
}

WaitFor operator co_await(const RoutineHandle& routine) {
    return WaitFor(std::make_shared<RoutineEnd>(routine));
}

bool Finally::await_suspend(Routine::Frame frame) const {
    frame.promise().cleanUps.push_back(*_action);
    // False resumes the routine at once, so registering the action costs no frame.
    return false;
}

}
