/*
 * Ties a component to one configured control: derived classes implement the reaction to a change,
 * while this base handles the subscription and lets callers query the present state.
 */
#pragma once

#include "Core/GameControls/GameControlsSystem.h"

namespace Kestrane::Core::Runtime::inline GameControls {

/// Reacts to the changes of one control.
class BaseGameControlWatcher : public BaseBehaviour,
                               public virtual IInjectable,
                               public virtual IInitable,
                               public virtual IDisposable {
public:
    static void Describe(Type<BaseGameControlWatcher>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    // Asks the system on each call and caches nothing, so it works only after InjectDependencies.
    GameControl::State CurrentState() const { return _gameControlsSystem->GetControlState(_gameControl); }

protected:
    virtual void OnGameControlStateChanged(GameControl::State state) = 0;

private:
    GameControlPtr _gameControl;
    Ref<GameControlsSystem> _gameControlsSystem;
};

}
