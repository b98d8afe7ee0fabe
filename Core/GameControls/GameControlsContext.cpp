/*
 * Counts how often each mode is enabled and turns only the first enabling and the last disabling
 * into votes on controls. Handles from EnableMode undo their own count when disposed.
 * SetModeEnabled keeps the counts, and InvalidateControlsState spreads a mode's votes down the
 * control trees and reports the states that flip.
 */
#include "Core/GameControls/GameControlsContext.h"

namespace Kestrane::Core::Runtime::inline GameControls {

std::shared_ptr<ActionDisposable> GameControlsContext::EnableMode(const GameControlsModePtr& mode) {
    if (!mode) {
        throw ArgumentNullError("mode");
    }
    SetModeEnabled(mode, true);
    return ActionDisposable::Create({this, [this, mode](ActionDisposable&) { SetModeEnabled(mode, false); }});
}

void GameControlsContext::SwitchMode(std::shared_ptr<ActionDisposable>& handle, const GameControlsModePtr& mode) {
    // Emptied first, so that the caller is left with a null handle if enabling fails.
    const std::shared_ptr<ActionDisposable> previous = std::exchange(handle, nullptr);
    std::exception_ptr error;
    try {
        handle = EnableMode(mode);
    } catch (const std::exception&) {
        // The error is held back until the old handle is disposed, so a failed switch still ends
        // the previous mode. Switching to the mode already held takes its count from 1 to 2 and
        // back to 1, without any event.
        error = std::current_exception();
    }
    if (previous) {
        previous->Dispose();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

bool GameControlsContext::IsModeEnabled(const GameControlsModePtr& mode) const {
    const int* count = _modeCounters.Find(mode);
    return count && *count > 0;
}

std::vector<GameControlsModePtr> GameControlsContext::EnabledModes() const {
    std::vector<GameControlsModePtr> modes = _modeCounters.Keys();
    // Disabled modes keep their entry with a count of 0, so the keys alone are not enough.
    std::erase_if(modes, [&](const GameControlsModePtr& mode) { return !IsModeEnabled(mode); });
    return modes;
}

GameControl::State GameControlsContext::GetControlState(const GameControlPtr& control) const {
    const ControlStateInfo* info = FindControlStateInfo(control);
    // A control that no vote has reached is locked.
    return info ? info->Current() : GameControl::State::Locked;
}

std::shared_ptr<GameControlsContext> GameControlsContext::DeepClone(std::string name,
                                                                    Instantiator& instantiator) const {
    auto clone = instantiator.InstantiateObject(std::make_shared<GameControlsContext>(std::move(name)));
    for (const GameControlsModePtr& mode : EnabledModes()) {
        // Called directly, without a handle, so disposing this context's handles does not affect
        // the clone.
        clone->SetModeEnabled(mode, true);
    }
    return clone;
}

void GameControlsContext::DrawDebugState(std::string& text) const {
    text += "\nEnabled modes:\n";
    for (const GameControlsModePtr& mode : EnabledModes()) {
        text += mode->Name() + "\n";
    }
}

void GameControlsContext::SetModeEnabled(const GameControlsModePtr& mode, bool isEnabled) {
    int& count = _modeCounters[mode];
    // Keeps the count from going negative, which would make a later enabling go unnoticed.
    if (!isEnabled && count == 0) {
        Log::Warning("Trying to disable already disabled mode " + mode->ToString());
        return;
    }
    count += isEnabled ? 1 : -1;
    // Enabling acts on 0 to 1 and disabling on 1 to 0. Changes between higher counts cast no
    // votes.
    if (count == (isEnabled ? 1 : 0)) {
        // Keeps this context alive if a handler drops the last other reference to it.
        const auto self = Shared(this);
        GameControlsModeActivityChanged.Raise(mode, isEnabled);
        InvalidateControlsState(*mode, isEnabled);
    }
}

void GameControlsContext::InvalidateControlsState(const GameControlsMode& mode, bool isEnabled) {
    for (const auto& [root, state] : mode.Votes()) {
        // Walks breadth first with a growing list. A control reached by two paths gets two votes,
        // and disabling takes both back, provided that the mode's votes and the trees have not
        // changed in between.
        std::vector<GameControlPtr> queue{root};
        for (std::size_t next = 0; next < queue.size(); ++next) {
            // Copied, because appending the children below may reallocate the vector.
            const GameControlPtr control = queue[next];
            _controlStates.TryAdd(control, ControlStateInfo(control));
            ControlStateInfo& info = _controlStates.At(control);
            const GameControl::State before = info.Current();
            if (isEnabled) {
                info.Increment(state);
            } else {
                info.Decrement(state);
            }
            if (info.Current() != before) {
                // Raised in the middle of the walk, so a handler may still see the old states of
                // controls further down.
                GameControlStateChanged.Raise(control, info.Current());
            }
            std::ranges::copy(Required(control).Children(), std::back_inserter(queue));
        }
    }
}

}
