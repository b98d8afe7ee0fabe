/*
 * Subscribes to the configured control in Init and unsubscribes in Dispose. Both use the system
 * that InjectDependencies resolves, so injection must come first.
 */
#include "Core/GameControls/BaseGameControlWatcher.h"

namespace Kestrane::Core::Runtime::inline GameControls {

void BaseGameControlWatcher::Describe(Type<BaseGameControlWatcher>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>().Field("_gameControl",
                                                                        &BaseGameControlWatcher::_gameControl);
}

void BaseGameControlWatcher::InjectDependencies(DependencyContainer& container) {
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
}

void BaseGameControlWatcher::Init() {
    _gameControlsSystem->AddGameControlStateChangeHandler(_gameControl,
                                                          {this, &BaseGameControlWatcher::OnGameControlStateChanged});
}

void BaseGameControlWatcher::Dispose() {
    // Names the same control and the same object and method as Init, to identify the handler to
    // remove. `_gameControl` must therefore not change between the two calls.
    _gameControlsSystem->RemoveGameControlStateChangeHandler(
        _gameControl, {this, &BaseGameControlWatcher::OnGameControlStateChanged});
}

}
