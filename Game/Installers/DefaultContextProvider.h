/*
 * Declares a component that captures the active controls context once, in Init, and offers it for
 * later use.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsContext;
class GameControlsSystem;
}

namespace Kestrane::Game::Runtime::inline Installers {

/// Remembers the controls context that was active when the rooms screen started.
class DefaultContextProvider final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<DefaultContextProvider>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

    // Empty until Init has run. The reference is to the member itself, so it lives no longer than
    // this component.
    const std::shared_ptr<GameControlsContext>& DefaultContext() const { return _defaultContext; }

private:
    Ref<GameControlsSystem> _gameControlsSystem;
    std::shared_ptr<GameControlsContext> _defaultContext;
};

}
