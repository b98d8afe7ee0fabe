/*
 * Counts lock and unlock votes separately and derives the state from both, so the order of voting
 * does not matter.
 */
#include "Core/GameControls/ControlStateInfo.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline GameControls {

GameControl::State ControlStateInfo::Current() const {
    return _lockedVotes == 0 && _unlockedVotes > 0 ? GameControl::State::Unlocked : GameControl::State::Locked;
}

void ControlStateInfo::Decrement(GameControl::State state) {
    // A count below zero would swallow a later vote.
    if (VotesFor(state) == 0) {
        Log::Warning(
            fmt::format("Too many '{}' action decrimentations on '{}' GameControl", EnumName(state), _control->Name()));
        return;
    }
    AddVotes(state, -1);
}

void ControlStateInfo::AddVotes(GameControl::State state, int count) {
    const GameControl::State before = Current();
    VotesFor(state) += count;
    // With one unlock vote, the first lock vote raises the event and a second does not.
    if (Current() != before) {
        StateChanged.Raise(*this);
    }
}

}
