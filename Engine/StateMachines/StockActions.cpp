/*
 * Carries out the two stock actions, each of which ends with Finish so that its state can move on.
 */
#include "Engine/StateMachines/StockActions.h"

#include "Engine/Types/Type.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(WaitAction);

void WaitAction::Describe(Type<WaitAction>& type) {
    type.Is<StateAction>().Field("seconds", &WaitAction::_seconds);
}

void WaitAction::OnEnter() {
    StartRoutine(Wait());
}

Routine WaitAction::Wait() {
    // If the state is left during the wait, the machine stops this routine.
    co_await WaitForSeconds(_seconds);
    Finish();
}

KESTRANE_TYPE(CallAction);

void CallAction::Describe(Type<CallAction>& type) {
    type.Is<StateAction>().Field("calls", &CallAction::_calls);
}

void CallAction::OnEnter() {
    _calls.Raise();
    Finish();
}

}
