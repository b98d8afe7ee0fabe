/*
 * Runs a flow of states: it enters a state's actions, waits for them to finish and moves on to the
 * next state, or changes state on an event. Starting, events and finished actions all lead to
 * Proceed, whose loop does the entering and changing. Disabling stops the routines and marks the
 * machine as due to begin, so that it later starts over in its first state.
 */
#include "Engine/StateMachines/StateMachine.h"

#include "Engine/Engine.h"

#include <fmt/format.h>

namespace Kestrane::Engine {

namespace {

/// More changes than this without a wait between them are a cycle, which would hang the game.
constexpr int MostStateChangesAtOnce = 1000;

}

void StateMachine::State::Describe(Type<State>& type) {
    type.Field("name", &State::name)
        .Field("actions", &State::actions)
        .Field("sequence", &State::sequence)
        .Field("next", &State::next)
        .Field("on", &State::on);
}

KESTRANE_TYPE(StateMachine);

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Is<Component>().Field("_states", &StateMachine::_states).Method("SendEvent", &StateMachine::SendEvent);
}

std::vector<std::shared_ptr<StateAction>> StateMachine::Actions() const {
    std::vector<std::shared_ptr<StateAction>> actions;
    for (const State& state : _states) {
        actions.insert(actions.end(), state.actions.begin(), state.actions.end());
    }
    return actions;
}

void StateMachine::Prepare() {
    for (const std::shared_ptr<StateAction>& action : Actions()) {
        action->_machine = this;
    }
}

void StateMachine::SendEvent(const std::string& eventName) {
    BeginIfDue();
    if (!_current || !IsActiveAndEnabled()) {
        return;
    }
    // The first transition that matches wins. Sent from inside an action's OnEnter, the event only
    // sets _pending, and the Proceed loop already running picks it up.
    for (const std::vector<std::string>& transition : _states[*_current].on) {
        if (transition.front() == eventName) {
            _pending = IndexOf(transition.back());
            Proceed();
            return;
        }
    }
}

std::string StateMachine::CurrentStateName() const {
    return _current ? _states[*_current].name : "";
}

bool StateMachine::IsFinished() const {
    return _current && !_isDueToBegin && AreActionsFinished() && _states[*_current].next.empty() &&
           _states[*_current].on.empty();
}

void StateMachine::OnAfterDeserialize() {
    for (const State& state : _states) {
        // Checked before Prepare, which dereferences every action.
        if (std::ranges::count(state.actions, nullptr) > 0) {
            throw ContentError(fmt::format("state '{}' has an empty action", state.name));
        }
        if (!state.next.empty()) {
            // Called only for its exception, so that a misspelt state name fails on loading and
            // not in mid-flow.
            IndexOf(state.next);
        }
        for (const std::vector<std::string>& transition : state.on) {
            if (transition.size() != 2) {
                throw ContentError(fmt::format("state '{}': a transition is [event, state]", state.name));
            }
            IndexOf(transition.back());
        }
    }
    Prepare();
}

void StateMachine::OnEnable() {
    // Like the first start, a restart lets the rest of the scene be enabled first.
    if (_current) {
        CallLater(0, {this, &StateMachine::BeginIfDue});
    }
}

void StateMachine::Start() {
    BeginIfDue();
}

void StateMachine::OnDisable() {
    StopAllRoutines();
    // This also halts a running Proceed loop. The entered actions get their OnExit later, when the
    // machine begins again and ChangeState leaves the old state.
    _isDueToBegin = true;
}

void StateMachine::BeginIfDue() {
    // The flag is cleared only while the machine is active, so a call on a disabled one does not
    // use up the pending start.
    if (IsActiveAndEnabled() && std::exchange(_isDueToBegin, false) && !_states.empty()) {
        _pending = 0;
        Proceed();
    }
}

std::size_t StateMachine::IndexOf(const std::string& stateName) const {
    const auto found = std::ranges::find(_states, stateName, &State::name);
    if (found == _states.end()) {
        throw ContentError(fmt::format("there is no state '{}'", stateName));
    }
    return found - _states.begin();
}

void StateMachine::Proceed() {
    // An action may call Finish or send an event from its OnEnter. The nested call returns here,
    // and the outer loop sees the new flags on its next round.
    if (std::exchange(_isProceeding, true)) {
        return;
    }
    for (int changes = 0; !_isDueToBegin;) {
        if (_pending) {
            if (++changes > MostStateChangesAtOnce) {
                Log::Error("The state machine goes round in a cycle without waiting.", this);
                break;
            }
            ChangeState();
            continue;
        }
        const State& state = _states[*_current];
        // In a sequence, the second action may enter only once the first has finished. Testing for
        // a count of 0 first keeps the index from going below zero.
        const bool mayEnter = !state.sequence || _enteredCount == 0 || state.actions[_enteredCount - 1]->_isFinished;
        if (_enteredCount < state.actions.size() && mayEnter) {
            StateAction& action = *state.actions[_enteredCount++];
            // Set before OnEnter, because Finish does nothing for an action that is not entered.
            action._isEntered = true;
            Log::Guard(this, [&action] { action.OnEnter(); });
        } else if (AreActionsFinished() && !state.next.empty()) {
            _pending = IndexOf(state.next);
        } else {
            break;
        }
    }
    _isProceeding = false;
}

void StateMachine::ChangeState() {
    // Routines stop before any OnExit runs, so none of the old state's carries on into the new
    // one.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
    for (std::size_t index = 0; index < _enteredCount; ++index) {
        StateAction& action = *_states[*_current].actions[index];
        // Cleared first, so that a Finish from within OnExit has no effect.
        action._isEntered = false;
        Log::Guard(this, [&action] { action.OnExit(); });
    }
    // Read only after the exits, so an event sent from an OnExit can still redirect the change.
    _current = std::exchange(_pending, std::nullopt);
    _enteredCount = 0;
    for (const std::shared_ptr<StateAction>& action : _states[*_current].actions) {
        // Reset on entry, so that a state can be visited again.
        action->_isFinished = false;
    }
}

bool StateMachine::AreActionsFinished() const {
    return std::ranges::all_of(_states[*_current].actions, &StateAction::IsFinished);
}

}
