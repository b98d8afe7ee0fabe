#pragma once

#include "Core/Core.h"
#include "Core/GameControls/ControlStateInfo.h"
#include "Core/GameControls/GameControlsMode.h"
#include "Core/Invocation/ActionDisposable.h"

namespace Kestrane::Core::Runtime::inline GameControls {

/// One layer of the controls stack: which modes are enabled in it, and what their votes come to.
class GameControlsContext final : public Object {
public:
    explicit GameControlsContext(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// The mode counts until the handle is disposed.
    std::shared_ptr<ActionDisposable> EnableMode(const GameControlsModePtr& mode);
    /// Enables the new mode before it disposes the old handle, so that what both unlock never locks in between.
    void SwitchMode(std::shared_ptr<ActionDisposable>& handle, const GameControlsModePtr& mode);
    bool IsModeEnabled(const GameControlsModePtr& mode) const;
    std::vector<GameControlsModePtr> EnabledModes() const;

    GameControl::State GetControlState(const GameControlPtr& control) const;
    const ControlStateInfo* FindControlStateInfo(const GameControlPtr& control) const {
        return _controlStates.Find(control);
    }
    /// In the order in which votes first reached them.
    const OrderedMap<GameControlPtr, ControlStateInfo>& ControlStates() const { return _controlStates; }

    /// A context in which each mode that is enabled here is enabled once.
    std::shared_ptr<GameControlsContext> DeepClone(std::string name, Instantiator& instantiator) const;
    void DrawDebugState(std::string& text) const;

    Event<const GameControlsModePtr&, bool> GameControlsModeActivityChanged;
    Event<const GameControlPtr&, GameControl::State> GameControlStateChanged;

private:
    void SetModeEnabled(const GameControlsModePtr& mode, bool isEnabled);
    void InvalidateControlsState(const GameControlsMode& mode, bool isEnabled);

    std::string _name;
    OrderedMap<GameControlsModePtr, int> _modeCounters;
    OrderedMap<GameControlPtr, ControlStateInfo> _controlStates;
};

}
