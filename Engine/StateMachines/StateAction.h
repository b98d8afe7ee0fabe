#pragma once

#include "Engine/Scene/GameObject.h"

namespace Kestrane::Engine {

class StateMachine;

/// One thing that a state does. It is entered with its state, and says when it is done, at once or later.
class StateAction : public Object {
public:
    bool IsFinished() const { return _isFinished; }

protected:
    virtual void OnEnter() {}
    /// The state is being left, whether or not this action has finished.
    virtual void OnExit() {}

    /// Does nothing unless its state is the current one.
    void Finish();
    /// Runs on the machine, until the state is left or the machine disabled.
    RoutineHandle StartRoutine(Routine routine);
    /// The machine's object.
    Ref<GameObject> Owner() const;

private:
    friend class StateMachine;

    Ref<StateMachine> _machine;
    bool _isEntered = false;
    bool _isFinished = false;
};

}
