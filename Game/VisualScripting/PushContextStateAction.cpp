/*
 * Pushes a named controls context on entering the state and keeps its handle for Dispose. OnEnter
 * does not call Finish, so the action does not end by itself.
 */
#include "Game/VisualScripting/PushContextStateAction.h"

#include "Core/GameControls/GameControlsContext.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/ActionDisposable.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(PushContextStateAction);

void PushContextStateAction::Describe(Type<PushContextStateAction>& type) {
    type.Is<StateAction, IInjectable, IDisposable>().Field("contextName", &PushContextStateAction::_contextName);
}

void PushContextStateAction::InjectDependencies(DependencyContainer& container) {
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
}

void PushContextStateAction::Dispose() {
    // Emptying the member first makes a repeated Dispose, or one before any OnEnter, do nothing.
    if (const std::shared_ptr<ActionDisposable> handler = std::exchange(_contextHandler, nullptr)) {
        handler->Dispose();
    }
}

void PushContextStateAction::OnEnter() {
    _contextHandler = _gameControlsSystem->PushContext(std::make_shared<GameControlsContext>(_contextName));
}

}
