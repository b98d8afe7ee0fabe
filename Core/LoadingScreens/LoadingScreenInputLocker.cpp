/*
 * Holds one input lock for as long as the presenter has a screen up. `ScreenShowing` takes the
 * lock and `ScreenHidden` gives it back; `Init` catches up with a screen that was raised before it
 * subscribed, and `Dispose` drops whatever is held.
 */
#include "Core/LoadingScreens/LoadingScreenInputLocker.h"

#include "Core/InputLock/InputLockSystem.h"
#include "Core/LoadingScreens/LoadingPresenter.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {

KESTRANE_TYPE(LoadingScreenInputLocker, BaseBehaviour, IInjectable, IInitable, IDisposable);

void LoadingScreenInputLocker::InjectDependencies(DependencyContainer& container) {
    _inputLockSystem = container.Resolve<InputLockSystem>();
    _loadingPresenter = container.Resolve<LoadingPresenter>();
}

void LoadingScreenInputLocker::Init() {
    _loadingPresenter->ScreenShowing += {this, &LoadingScreenInputLocker::LockInput};
    _loadingPresenter->ScreenHidden += {this, &LoadingScreenInputLocker::UnlockInput};
    // Its own scene arrives behind the first screen.
    if (_loadingPresenter->IsScreenUp()) {
        LockInput();
    }
}

void LoadingScreenInputLocker::Dispose() {
    _loadingPresenter->ScreenShowing -= {this, &LoadingScreenInputLocker::LockInput};
    _loadingPresenter->ScreenHidden -= {this, &LoadingScreenInputLocker::UnlockInput};
    // `ScreenHidden` no longer reaches this object, so a lock still held has to go here.
    UnlockInput();
}

void LoadingScreenInputLocker::LockInput() {
    // Gives back a lock from an earlier screen first, so two showings in a row leave one lock, not
    // two.
    UnlockInput();
    _inputLockHandle = _inputLockSystem->LockTargets();
}

void LoadingScreenInputLocker::UnlockInput() {
    // The field is emptied before the call, so a repeated unlock finds null and does nothing.
    if (const std::shared_ptr<IDisposable> handle = std::exchange(_inputLockHandle, nullptr)) {
        handle->Dispose();
    }
}

}
