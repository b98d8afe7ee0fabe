/*
 * Declares a shared base that holds a mode through a handle, an interface for replacing that mode
 * for a while, and a final class that ties the mode to being enabled.
 */
#pragma once

#include "Core/GameControls/GameControlsSystem.h"

namespace Kestrane::Core::Runtime::inline GameControls {

class IGameControlsOverrideController {
public:
    virtual ~IGameControlsOverrideController() = default;

    virtual void OverrideMode(const GameControlsModePtr& mode) = 0;
    virtual void ResetOverride() = 0;
};

/// Holds at most one mode: its own, or one that stands in for it.
class BaseGameControlsModeHandler : public BaseBehaviour,
                                    public virtual IInjectable,
                                    public virtual IDisposable,
                                    public IGameControlsOverrideController {
public:
    static void Describe(Type<BaseGameControlsModeHandler>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override { DisableMode(); }

    bool IsModeEnabled() const { return _modeHandle != nullptr; }
    void EnableMode() { SwitchMode(_mode); }
    void DisableMode();
    void SwitchMode(const GameControlsModePtr& mode);

    void OverrideMode(const GameControlsModePtr& mode) override;
    // The same call as EnableMode, so it turns the handler's own mode on even if nothing was held.
    void ResetOverride() override { SwitchMode(_mode); }

private:
    GameControlsModePtr _mode;
    Ref<GameControlsSystem> _controlsSystem;
    std::shared_ptr<ActionDisposable> _modeHandle;
};

/// Holds its mode while it is enabled.
class GameControlsModeHandler final : public BaseGameControlsModeHandler {
private:
    // An override does not outlast a disable: OnDisable drops the handle, and this starts again
    // from the handler's own mode.
    void OnEnable() override { EnableMode(); }
    void OnDisable() override { DisableMode(); }
};

}
