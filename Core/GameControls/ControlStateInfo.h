#pragma once

#include "Core/GameControls/GameControl.h"

namespace Kestrane::Core::Runtime::inline GameControls {

/// The votes on one control in one context. It is unlocked when something unlocks it and nothing locks it.
class ControlStateInfo {
public:
    explicit ControlStateInfo(GameControlPtr control) : _control(std::move(control)) {}

    const GameControlPtr& Control() const { return _control; }
    GameControl::State Current() const;

    void Increment(GameControl::State state) { AddVotes(state, 1); }
    void Decrement(GameControl::State state);

    bool operator==(const ControlStateInfo& other) const { return *_control == *other._control; }

    Event<const ControlStateInfo&> StateChanged;

private:
    int& VotesFor(GameControl::State state) {
        return state == GameControl::State::Locked ? _lockedVotes : _unlockedVotes;
    }
    void AddVotes(GameControl::State state, int count);

    GameControlPtr _control;
    int _lockedVotes = 0;
    int _unlockedVotes = 0;
};

}
