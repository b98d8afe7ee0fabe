/*
 * Switches controls modes on and off from separate states by way of one shared object variable.
 * The enabling action stores the mode's handle there, and the disabling action reads it back,
 * disposes it and clears the variable. Neither keeps the handle itself, so both must be given the
 * same variable asset.
 */
#include "Game/VisualScripting/GameModeStateActions.h"

#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/ActionDisposable.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(EnableGameModeStateAction);
KESTRANE_TYPE(DisableGameModeStateAction);

void EnableGameModeStateAction::Describe(Type<EnableGameModeStateAction>& type) {
    type.Is<StateAction, IInjectable>()
        .Field("mode", &EnableGameModeStateAction::_mode)
        .Field("modeVariableAsset", &EnableGameModeStateAction::_modeVariableAsset);
}

void EnableGameModeStateAction::InjectDependencies(DependencyContainer& container) {
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void EnableGameModeStateAction::OnEnter() {
    // Required covers the variable, not its content: an empty variable is an ordinary case,
    // handled below.
    auto& variable = Required(_dataVariablesManager->GetVariableShared<std::shared_ptr<Object>>(_modeVariableAsset));
    std::shared_ptr<ActionDisposable> handle;
    if (const std::shared_ptr<Object>& held = variable.Variable()) {
        // Anything else in the variable counts as no mode, and is overwritten.
        handle = Cast<ActionDisposable>(held);
        _gameControlsSystem->SwitchMode(handle, _mode);
    } else {
        handle = _gameControlsSystem->EnableMode(_mode);
    }
    // Stored after both branches, so the next enabling state finds a handle to switch from and the
    // disabling state one to dispose.
    variable.SetVariable(handle);
    Finish();
}

void DisableGameModeStateAction::Describe(Type<DisableGameModeStateAction>& type) {
    type.Is<StateAction, IInjectable>().Field("modeVariableAsset", &DisableGameModeStateAction::_modeVariableAsset);
}

void DisableGameModeStateAction::InjectDependencies(DependencyContainer& container) {
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void DisableGameModeStateAction::OnEnter() {
    auto& variable = Required(_dataVariablesManager->GetVariableShared<std::shared_ptr<Object>>(_modeVariableAsset));
    // Accepts anything disposable, not just an ActionDisposable. If the variable is empty or holds
    // something else, it is left alone and the state still finishes.
    if (const std::shared_ptr<IDisposable> handle = Cast<IDisposable>(variable.Variable())) {
        handle->Dispose();
        // Without this, a later enable would switch from a disposed handle, and a second disable
        // would dispose it again.
        variable.SetVariable(nullptr);
    }
    Finish();
}

}
