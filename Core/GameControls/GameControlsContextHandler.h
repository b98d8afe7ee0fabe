/*
 * Declares a behaviour that ties one pushed controls context to its own lifetime, with the handle
 * as the link between Init and Dispose.
 */
#pragma once

#include "Core/GameControls/GameControlsSystem.h"

namespace Kestrane::Core::Runtime::inline GameControls {

/// Gives its scene a controls context of its own.
class GameControlsContextHandler final : public BaseBehaviour,
                                         public virtual IInjectable,
                                         public virtual IInitable,
                                         public virtual IDisposable {
public:
    static void Describe(Type<GameControlsContextHandler>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    // May be null, and then the context starts with no mode enabled.
    GameControlsModePtr _initialMode;
    Ref<GameControlsSystem> _controlsSystem;
    // Null before Init and after Dispose.
    std::shared_ptr<ActionDisposable> _contextHandle;
};

}
