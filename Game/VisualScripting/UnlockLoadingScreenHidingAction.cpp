/*
 * Takes a lock on the loading screen in Init and gives it back in OnEnter. Injection has to come
 * before Init, which uses the helper without a check.
 */
#include "Game/VisualScripting/UnlockLoadingScreenHidingAction.h"

#include "Core/LoadingScreens/LoadingScreenLockHelper.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(UnlockLoadingScreenHidingAction, StateAction, IInjectable, IInitable);

void UnlockLoadingScreenHidingAction::InjectDependencies(DependencyContainer& container) {
    _loadingScreenLockHelper = container.Resolve<LoadingScreenLockHelper>();
}

void UnlockLoadingScreenHidingAction::Init() {
    _loadingScreenLock = _loadingScreenLockHelper->Lock();
}

void UnlockLoadingScreenHidingAction::OnEnter() {
    // The field is emptied before the lock is disposed, so entering the state again finds null and
    // merely finishes.
    if (const std::shared_ptr<IDisposable> lock = std::exchange(_loadingScreenLock, nullptr)) {
        lock->Dispose();
    }
    Finish();
}

}
