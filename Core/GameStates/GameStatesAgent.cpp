/*
 * Reports its own life to the game states system: loaded in Init, activated in OnEnable and
 * unloaded in Dispose. All three use the injected system, so injection has to come before them.
 */
#include "Core/GameStates/GameStatesAgent.h"

namespace Kestrane::Core::Runtime::inline GameStates {

KESTRANE_TYPE(GameStatesAgent);

void GameStatesAgent::Describe(Type<GameStatesAgent>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>().Field("_state", &GameStatesAgent::_state);
}

void GameStatesAgent::InjectDependencies(DependencyContainer& container) {
    _gameStatesSystem = container.Resolve<GameStatesSystem>();
    _instantiator = container.Resolve<Instantiator>();
}

void GameStatesAgent::Init() {
    _gameStatesSystem->OnAgentLoaded(this);
}

void GameStatesAgent::OnEnable() {
    _gameStatesSystem->OnAgentActivated(this);
}

void GameStatesAgent::Dispose() {
    _gameStatesSystem->OnAgentUnloaded(this);
}

}
