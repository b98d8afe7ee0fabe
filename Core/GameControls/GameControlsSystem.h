#pragma once

#include "Core/GameControls/GameControlsContext.h"
#include "Core/General/EventDictionary.h"
#include "Engine/Collections/OrderedSet.h"

#include <deque>

namespace Kestrane::Core::Runtime::inline Debug {
class DebugStatesSystem;
}

namespace Kestrane::Core::Runtime::inline GameControls {

/// The stack of controls contexts. Only the top one decides what the player may do.
class GameControlsSystem final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// Throws `ArgumentOutOfRangeError` before `Init` and after `Dispose`.
    std::shared_ptr<GameControlsContext> ActiveContext() const;
    /// The context stays on the stack until the handle is disposed.
    std::shared_ptr<ActionDisposable> PushContext(std::shared_ptr<GameControlsContext> context);

    // These act on the context that is active now.
    std::shared_ptr<ActionDisposable> EnableMode(const GameControlsModePtr& mode);
    void SwitchMode(std::shared_ptr<ActionDisposable>& handle, const GameControlsModePtr& mode);
    bool IsModeEnabled(const GameControlsModePtr& mode) const;

    GameControl::State GetControlState(const GameControlPtr& control) const;
    bool IsControlInState(const GameControlPtr& control, GameControl::State state) const {
        return GetControlState(control) == state;
    }
    /// The handler hears of changes only: read the state once when adding it.
    void AddGameControlStateChangeHandler(const GameControlPtr& control, const Action<GameControl::State>& handler);
    void RemoveGameControlStateChangeHandler(const GameControlPtr& control, const Action<GameControl::State>& handler);

private:
    void OnEnable() override;
    void OnDisable() override;

    void RemoveContext(const Ref<GameControlsContext>& context);
    void SwitchContext(GameControlsContext& from, GameControlsContext& to);
    void SetControlState(const GameControlPtr& control, GameControl::State state);

    void DrawDebugState(std::string& text) const;
    OrderedMap<GameControlPtr, OrderedSet<GameControlsModePtr>> GetEnabledModesControls(GameControl::State state) const;

    Ref<DebugStatesSystem> _debugStatesSystem;
    std::vector<std::shared_ptr<GameControlsContext>> _contexts;
    OrderedSet<GameControlPtr> _unlockedControls;
    EventDictionary<GameControlPtr, GameControl::State> _controlsStateChangedHandlers;
    /// A member, so that a switch made by a handler also ends the switch that called the handler.
    std::deque<GameControlPtr> _controlsToInvalidate;
};

}
