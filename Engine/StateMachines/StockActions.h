/*
 * Declares two actions that override only OnEnter; neither needs an OnExit, since the machine
 * itself stops the wait's routine when the state is left.
 */
#pragma once

#include "Engine/StateMachines/StateAction.h"
#include "Engine/Types/CallList.h"

namespace Kestrane::Engine {

/// Finishes after a time.
class WaitAction final : public StateAction {
public:
    static void Describe(Type<WaitAction>& type);

private:
    void OnEnter() override;
    Routine Wait();

    float _seconds = 0;
};

/// Makes its calls and finishes.
class CallAction final : public StateAction {
public:
    static void Describe(Type<CallAction>& type);

private:
    void OnEnter() override;

    CallList<> _calls;
};

}
