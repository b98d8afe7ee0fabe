/*
 * Passes an action's requests on to the machine that it belongs to.
 */
#include "Engine/StateMachines/StateAction.h"

#include "Engine/StateMachines/StateMachine.h"

namespace Kestrane::Engine {

void StateAction::Finish() {
    // Repeated calls stop at the finished flag, so Proceed runs once per entry.
    if (_isEntered && !std::exchange(_isFinished, true) && _machine) {
        _machine->Proceed();
    }
}

RoutineHandle StateAction::StartRoutine(Routine routine) {
    // The handle is kept so that ChangeState can stop the routine.
    return _machine->_routines.emplace_back(_machine->StartRoutine(std::move(routine)));
}

Ref<GameObject> StateAction::Owner() const {
    return _machine->GetGameObject();
}

}
