/*
 * Pushes a new controls context named after the object's scene in Init and takes it off the stack
 * in Dispose. Injection must come first, because Init uses the system at once.
 */
#include "Core/GameControls/GameControlsContextHandler.h"

namespace Kestrane::Core::Runtime::inline GameControls {

KESTRANE_TYPE(GameControlsContextHandler);

void GameControlsContextHandler::Describe(Type<GameControlsContextHandler>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>().Field("_initialMode",
                                                                        &GameControlsContextHandler::_initialMode);
}

void GameControlsContextHandler::InjectDependencies(DependencyContainer& container) {
    _controlsSystem = container.Resolve<GameControlsSystem>();
}

void GameControlsContextHandler::Init() {
    const auto context = std::make_shared<GameControlsContext>(GetGameObject()->GetScene()->Name());
    if (_initialMode) {
        // Enabled before the push, so the switch to this context already counts its votes.
        context->EnableMode(_initialMode);
    }
    _contextHandle = _controlsSystem->PushContext(context);
}

void GameControlsContextHandler::Dispose() {
    // The field is emptied first, so a second Dispose finds null and does nothing.
    if (const auto handle = std::exchange(_contextHandle, nullptr)) {
        handle->Dispose();
    }
}

}
