/*
 * Takes the game controls system at injection and, in Init, keeps the context that is active at
 * that moment.
 */
#include "Game/Installers/DefaultContextProvider.h"

#include "Core/GameControls/GameControlsContext.h"
#include "Core/GameControls/GameControlsSystem.h"

namespace Kestrane::Game::Runtime::inline Installers {

KESTRANE_TYPE(DefaultContextProvider);

void DefaultContextProvider::Describe(Type<DefaultContextProvider>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>();
}

void DefaultContextProvider::InjectDependencies(DependencyContainer& container) {
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
}

void DefaultContextProvider::Init() {
    // Read once: later changes of the active context do not alter it, so Init has to run before
    // another context is activated.
    _defaultContext = _gameControlsSystem->ActiveContext();
}

}
