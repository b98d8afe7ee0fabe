/*
 * Ties an input lock to the presenter's screen events, with the handle of the current lock as the
 * state kept between them.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline InputLock {
class InputLockSystem;
}

namespace Kestrane::Core::Runtime::inline LoadingScreens {

class LoadingPresenter;

/// Blocks all input while a loading screen is up.
class LoadingScreenInputLocker final : public BaseBehaviour,
                                       public virtual IInjectable,
                                       public virtual IInitable,
                                       public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void LockInput();
    // Does nothing when no lock is held, so it may be called more than once.
    void UnlockInput();

    Ref<InputLockSystem> _inputLockSystem;
    Ref<LoadingPresenter> _loadingPresenter;
    // Null while this object is not locking input.
    std::shared_ptr<IDisposable> _inputLockHandle;
};

}
