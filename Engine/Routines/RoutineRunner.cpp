/*
 * Runs coroutines across frames. A state holds a chain of nested routines with the innermost in
 * `_current`: Step resumes it until something waits, Poll steps again once that wait is over, and
 * Finish takes the chain down. The runner polls its states in starting order, with a separate pass
 * for waits on the end of a frame. An owner must outlive its running routines, as they point at it
 * until Finish.
 */
#include "Engine/Routines/RoutineRunner.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/FrameTime.h"

namespace Kestrane::Engine {
namespace {

/// Six frames of 1/60 s must end a wait of 0.1 s, however their sum is rounded.
constexpr double WaitTolerance = 1e-5;

}

RoutineState::RoutineState(Component& owner, Routine routine)
    : _owner(&owner), _routine(std::move(routine)), _current(_routine._frame) {
    ++_owner->_routineCount;
    if (_current) {
        _current.promise().state = this;
    }
}

void RoutineState::Step() {
    _wait.reset();
    // While this is set, Stop only clears the running flag, because a coroutine's frame must not
    // be destroyed while it executes.
    _isExecuting = true;
    while (_current && _isRunning && !_wait) {
        // Kept aside, because awaiting a nested routine replaces `_current` during the call.
        const Routine::Frame frame = _current;
        frame.resume();
        if (frame.done()) {
            RunCleanUps(frame);
            // The caller goes on in this same loop, so returning from a nested routine costs no
            // frame.
            _current = frame.promise().caller;
        }
    }
    _isExecuting = false;
    // No routine awaits the outermost one, so its error is rethrown here, under the guard.
    if (!_current && _routine._frame && _routine._frame.promise().error) {
        Log::Guard(_owner, [this] { _routine.await_resume(); });
    }
    if (!_current || !_isRunning) {
        Finish();
    }
}

void RoutineState::Poll(bool isEndOfFrame) {
    if (!_isRunning || !_wait || (_wait->kind == PendingWait::Kind::EndOfFrame) != isEndOfFrame) {
        return;
    }
    // A wait is not checked in the frame that began it, so even one of 0 seconds lasts until a
    // later frame.
    if (!isEndOfFrame && _waitFrame == FrameTime::FrameCount()) {
        return;
    }
    // A condition lives in the routine's frame, which must survive even if the condition stops the routine.
    bool isOver = false;
    _isExecuting = true;
    const bool succeeded = Log::Guard(_owner, [&] { isOver = IsWaitOver(); });
    _isExecuting = false;
    if (!succeeded || !_isRunning) {
        Finish();
    } else if (isOver) {
        Step();
    }
}

bool RoutineState::IsWaitOver() const {
    switch (_wait->kind) {
        case PendingWait::Kind::Seconds: return FrameTime::Time() + WaitTolerance >= _wait->seconds;
        case PendingWait::Kind::UnscaledSeconds: return FrameTime::UnscaledTime() + WaitTolerance >= _wait->seconds;
        case PendingWait::Kind::Condition: return _wait->isOver(_wait->condition);
        default: return true;
    }
}

void RoutineState::Stop() {
    // A second Stop finds the flag cleared and does nothing.
    if (std::exchange(_isRunning, false) && !_isExecuting) {
        Finish();
    }
}

void RoutineState::Enter(Routine::Frame nested) {
    nested.promise().state = this;
    nested.promise().caller = std::exchange(_current, nested);
}

void RoutineState::Suspend(const PendingWait& wait) {
    _wait = wait;
    // Turns a length into the time when it ends: 0.1 s begun at 2 s ends at 2.1 s. Only the two
    // timed kinds read it.
    _wait->seconds += wait.kind == PendingWait::Kind::Seconds ? FrameTime::Time() : FrameTime::UnscaledTime();
    _waitFrame = FrameTime::FrameCount();
}

void RoutineState::RunCleanUps(Routine::Frame frame) const {
    for (auto& cleanUps = frame.promise().cleanUps; !cleanUps.empty();) {
        // Taken off the list before it runs, the last added first.
        const Action<> cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        Log::Guard(_owner, cleanUp);
    }
}

// Clean-ups run from the innermost routine outwards while the frames still exist, since they may
// use locals. Only then is the outermost frame destroyed. Clearing the owner makes IsOwnedBy false
// from here on.
void RoutineState::Finish() {
    _isRunning = false;
    if (_wait && _wait->abandon) {
        Log::Guard(_owner, [this] { _wait->abandon->Abandon(); });
    }
    _wait.reset();
    for (; _current; _current = _current.promise().caller) {
        RunCleanUps(_current);
    }
    _routine = {};
    --std::exchange(_owner, nullptr)->_routineCount;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    // Listed before its first step, so that a StopAll during that step finds it.
    _routines.push_back(state);
    state->Step();
    return RoutineHandle(state);
}

// The count is taken beforehand, so routines that a clean-up starts are left running.
void RoutineRunner::StopAll(const Component& owner) {
    // By index, because a clean-up may start routines.
    for (std::size_t index = 0, count = _routines.size(); index < count; ++index) {
        if (_routines[index]->IsOwnedBy(owner)) {
            _routines[index]->Stop();
        }
    }
}

void RoutineRunner::Resume(bool isEndOfFrame) {
    // A routine started during the pass may make the vector reallocate, which an index survives,
    // and is first polled in the next pass.
    for (std::size_t index = 0, count = _routines.size(); index < count; ++index) {
        _routines[index]->Poll(isEndOfFrame);
    }
    // Erased only after the loop, so that no index shifts during it.
    std::erase_if(_routines, [](const auto& state) { return !state->IsRunning(); });
}

}
