#pragma once

#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Engine {

/// A flow written in content: states that hold actions. It begins in its first state when it starts, and again when
/// it is enabled anew. A state gives way to its `next` once all its actions have finished, or to another on an event.
class StateMachine final : public Component {
public:
    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        std::vector<std::shared_ptr<StateAction>> actions;
        /// Each action waits for the one before it, instead of all being entered at once.
        bool sequence = false;
        std::string next;
        /// Pairs of an event and the state that it leads to.
        std::vector<std::vector<std::string>> on;
    };

    static void Describe(Type<StateMachine>& type);

    const std::vector<State>& States() const { return _states; }
    /// Every state's, in order.
    std::vector<std::shared_ptr<StateAction>> Actions() const;
    /// Ties the actions to this machine. It happens by itself before they are entered, and is safe to repeat.
    void Prepare();

    /// An event that the current state does not know is ignored. A machine that is about to start starts first.
    void SendEvent(const std::string& eventName);
    /// Empty before it has started.
    std::string CurrentStateName() const;
    /// It has done all of a state that leads nowhere.
    bool IsFinished() const;

    void OnAfterDeserialize() override;

private:
    friend class StateAction;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void BeginIfDue();
    std::size_t IndexOf(const std::string& stateName) const;
    /// Enters actions and changes states until something has to be waited for.
    void Proceed();
    void ChangeState();
    bool AreActionsFinished() const;

    std::vector<State> _states;

    std::optional<std::size_t> _current;
    std::optional<std::size_t> _pending;
    std::size_t _enteredCount = 0;
    std::vector<RoutineHandle> _routines;
    bool _isDueToBegin = true;
    bool _isProceeding = false;
};

}
