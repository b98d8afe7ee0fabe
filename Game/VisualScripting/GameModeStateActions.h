#pragma once

#include "Core/Core.h"
#include "Core/GameControls/GameControlsMode.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Core::Runtime::inline DataVariables {
class DataVariableObjectAsset;
class DataVariablesManager;
}
namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsSystem;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Enables a controls mode through a shared variable, which holds the handle of the mode now enabled through it. A mode
/// that replaces another is enabled before the other is taken back, so controls that both share never lock between.
class EnableGameModeStateAction final : public StateAction, public virtual IInjectable {
public:
    static void Describe(Type<EnableGameModeStateAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;

    GameControlsModePtr _mode;
    std::shared_ptr<DataVariableObjectAsset> _modeVariableAsset;
    Ref<GameControlsSystem> _gameControlsSystem;
    Ref<DataVariablesManager> _dataVariablesManager;
};

/// Takes back the mode held in the shared variable, and empties it.
class DisableGameModeStateAction final : public StateAction, public virtual IInjectable {
public:
    static void Describe(Type<DisableGameModeStateAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;

    std::shared_ptr<DataVariableObjectAsset> _modeVariableAsset;
    Ref<DataVariablesManager> _dataVariablesManager;
};

}
