#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {

class LoadingPresenter;

/// Keeps every loading screen up until the new scene has taken a `Lock` and given it back.
class LoadingScreenLockHelper final : public BaseBehaviour,
                                      public virtual IInjectable,
                                      public virtual IInitable,
                                      public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// To be disposed exactly once. Null when no screen is being kept up.
    std::shared_ptr<IDisposable> Lock();

private:
    void OnLoadingHidingLock(const InvocationHandle& handle);
    void Forget();

    Ref<LoadingPresenter> _loadingPresenter;
    InvocationHandle _internalLock;
    InvocationHandle _lock;
};

}
