/*
 * Stretches the life of a loading screen by holding the presenter's hiding handle.
 * `OnLoadingHidingLock` takes an inner lock for each new screen, `Lock` hands out outer ones, and
 * the release of those unlocks the inner one; `ScreenHidden` drops both.
 */
#include "Core/LoadingScreens/LoadingScreenLockHelper.h"

#include "Core/LoadingScreens/LoadingPresenter.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {

KESTRANE_TYPE(LoadingScreenLockHelper, BaseBehaviour, IInjectable, IInitable, IDisposable);

void LoadingScreenLockHelper::InjectDependencies(DependencyContainer& container) {
    _loadingPresenter = container.Resolve<LoadingPresenter>();
}

void LoadingScreenLockHelper::Init() {
    _loadingPresenter->LoadingHidingLock += {this, &LoadingScreenLockHelper::OnLoadingHidingLock};
    _loadingPresenter->ScreenHidden += {this, &LoadingScreenLockHelper::Forget};
}

void LoadingScreenLockHelper::Dispose() {
    _loadingPresenter->LoadingHidingLock -= {this, &LoadingScreenLockHelper::OnLoadingHidingLock};
    _loadingPresenter->ScreenHidden -= {this, &LoadingScreenLockHelper::Forget};
}

std::shared_ptr<IDisposable> LoadingScreenLockHelper::Lock() {
    // Later callers lock the first caller's deferred release, so the screen waits for them too.
    if (_lock) {
        return _lock->Lock();
    }
    if (!_internalLock) {
        return nullptr;
    }
    const Action<> release(this, [this, hiding = _internalLock] {
        // A lock that has outlived its screen must not free the next one.
        if (hiding == _internalLock) {
            // Both fields are cleared before the unlock, so whatever it sets off finds no lock of
            // the old screen here. `hiding` is the lambda's own copy and survives the clearing.
            Forget();
            hiding->Unlock();
        }
    });
    _lock = DeferredInvocation(release).Start();
    return _lock;
}

void LoadingScreenLockHelper::OnLoadingHidingLock(const InvocationHandle& handle) {
    // An outer lock belongs to the previous screen; if it were kept, `Lock` would return a handle
    // that cannot hold the new one.
    _lock = nullptr;
    _internalLock = handle->Lock();
}

void LoadingScreenLockHelper::Forget() {
    _internalLock = nullptr;
    _lock = nullptr;
}

}
