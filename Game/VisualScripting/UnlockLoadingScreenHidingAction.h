#pragma once

#include "Core/Core.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {
class LoadingScreenLockHelper;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Keeps the loading screen up from the scene's initialisation until its state machine first gets here.
class UnlockLoadingScreenHidingAction final : public StateAction, public virtual IInjectable, public virtual IInitable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

private:
    void OnEnter() override;

    Ref<LoadingScreenLockHelper> _loadingScreenLockHelper;
    std::shared_ptr<IDisposable> _loadingScreenLock;
};

}
