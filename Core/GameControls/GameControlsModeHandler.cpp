/*
 * Keeps one mode handle and passes it to the controls system, which acts on the context active at
 * that moment. Enabling, overriding and resetting all go through SwitchMode, while DisableMode
 * disposes the handle.
 */
#include "Core/GameControls/GameControlsModeHandler.h"

namespace Kestrane::Core::Runtime::inline GameControls {

KESTRANE_TYPE(GameControlsModeHandler, BaseGameControlsModeHandler);

void BaseGameControlsModeHandler::Describe(Type<BaseGameControlsModeHandler>& type) {
    type.Is<BaseBehaviour, IInjectable, IDisposable, IGameControlsOverrideController>()
        .Field("_mode", &BaseGameControlsModeHandler::_mode)
        .Method("EnableMode", &BaseGameControlsModeHandler::EnableMode)
        .Method("DisableMode", &BaseGameControlsModeHandler::DisableMode)
        .Method("SwitchMode", &BaseGameControlsModeHandler::SwitchMode)
        .Method("OverrideMode", &BaseGameControlsModeHandler::OverrideMode)
        .Method("ResetOverride", &BaseGameControlsModeHandler::ResetOverride);
}

void BaseGameControlsModeHandler::InjectDependencies(DependencyContainer& container) {
    _controlsSystem = container.Resolve<GameControlsSystem>();
}

void BaseGameControlsModeHandler::DisableMode() {
    if (const auto handle = std::exchange(_modeHandle, nullptr)) {
        handle->Dispose();
    }
}

void BaseGameControlsModeHandler::SwitchMode(const GameControlsModePtr& mode) {
    // The handle goes by reference, so the system can replace it; it is null when no mode is held.
    _controlsSystem->SwitchMode(_modeHandle, mode);
}

void BaseGameControlsModeHandler::OverrideMode(const GameControlsModePtr& mode) {
    // With nothing held, the handler's own mode is enabled first and then switched to the given
    // one.
    if (!IsModeEnabled()) {
        EnableMode();
    }
    SwitchMode(mode);
}

}
