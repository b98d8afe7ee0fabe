/*
 * Covers scene loads with a loading screen that stays until the last covered load has ended. The
 * first load starts the show routine and a deferred hiding, whose handle is offered to listeners
 * through `LoadingHidingLock`. When the last covered scene completes, the presenter releases its
 * own use, and the hide routine starts once the other holders have let go. That routine ends in
 * `CleanUp`, which unloads the screen and lets the loading system go on.
 */
#include "Core/LoadingScreens/LoadingPresenter.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {

namespace {

bool RemoveCoveredScene(SceneList& scenes, const SceneReferencePtr& scene) {
    // Erases a single entry, so a scene listed twice has to end twice. False means the load was
    // not covered, and the caller leaves the screen alone.
    const auto found = std::ranges::find(scenes, scene);
    if (found == scenes.end()) {
        return false;
    }
    scenes.erase(found);
    return true;
}

}

KESTRANE_TYPE(LoadingPresenter, BaseBehaviour, IInjectable, IInitable, IDisposable);

void LoadingPresenter::InjectDependencies(DependencyContainer& container) {
    _loadingSystem = container.Resolve<LoadingSystem>();
}

void LoadingPresenter::Init() {
    _loadingSystem->LoadingStarting += {this, &LoadingPresenter::OnLoadingStarting};
    _loadingSystem->LoadingCompleting += {this, &LoadingPresenter::OnLoadingCompleting};
    _loadingSystem->LoadingFailed += {this, &LoadingPresenter::OnLoadingFailed};
}

void LoadingPresenter::Dispose() {
    _loadingSystem->LoadingStarting -= {this, &LoadingPresenter::OnLoadingStarting};
    _loadingSystem->LoadingCompleting -= {this, &LoadingPresenter::OnLoadingCompleting};
    _loadingSystem->LoadingFailed -= {this, &LoadingPresenter::OnLoadingFailed};
    CleanUp();
}

void LoadingPresenter::AddLoadingScreenProvider(Ref<ILoadingScreenProvider> provider) {
    _loadingScreenProviders.Add(provider->ScreenType(), provider);
}

void LoadingPresenter::RemoveLoadingScreenProvider(Ref<ILoadingScreenProvider> provider) {
    _loadingScreenProviders.Remove(provider->ScreenType());
}

void LoadingPresenter::OnLoadingStarting(const LoadingSystem::LoadStart& start) {
    const Ref<ILoadingScreenProvider>* found = _loadingScreenProviders.Find(start.screenType);
    // A load without a known screen is not listed, so its end is ignored as well.
    if (!found) {
        return;
    }
    // Copied, because `CleanUp` below calls listeners, who may change the map that `found` points
    // into.
    const Ref<ILoadingScreenProvider> provider = *found;
    // A screen whose loads are over is on its way out, and covers nothing more.
    if (IsScreenUp() && _loadingScenes.empty()) {
        // Stopped first, or the old routine would later clean up the new screen.
        _hideRoutine.Stop();
        CleanUp();
    }
    _loadingScenes.push_back(start.scene);
    // A further load only joins the list: with two listed, the first to complete leaves one, and
    // the screen stays up.
    if (IsScreenUp()) {
        return;
    }
    _loadingScreenProvider = provider;
    _hiding = DeferredInvocation::Create(Action<>(this, &LoadingPresenter::StartHiding));
    _loadingHidingHandle = _hiding->Start();
    // The presenter's own use is still held, so a listener that locks and unlocks at once does not
    // start the hiding.
    LoadingHidingLock.Raise(_loadingHidingHandle);
    _showRoutine = StartRoutine(ShowRoutine(start.startInvocation));
}

void LoadingPresenter::OnLoadingCompleting(const SceneReferencePtr& scene, const InvocationHandle& completingHandle) {
    if (RemoveCoveredScene(_loadingScenes, scene) && _loadingScenes.empty()) {
        // Holds up the completion until `CleanUp` releases it. It is taken before the hiding
        // handle is released, since that release may start the hiding at once.
        _loadingCompletingHandle = completingHandle->Lock();
        std::exchange(_loadingHidingHandle, nullptr)->Unlock();
    }
}

void LoadingPresenter::OnLoadingFailed(const SceneReferencePtr& scene) {
    // The scene that would have given the hiding locks back is never coming.
    if (RemoveCoveredScene(_loadingScenes, scene) && _loadingScenes.empty()) {
        // Cancels the deferred hiding, so that a lock released late does not start a second one.
        _hiding->Dispose();
        StartHiding();
    }
}

Routine LoadingPresenter::ShowRoutine(InvocationHandle startHandle) {
    ScreenShowing.Raise();
    // Keeps the load from starting until the screen has been shown. The release is registered
    // before the first wait on the screen, so an early end does not leave the load held.
    const Action<> letLoadStart = [hold = startHandle->Lock()] { hold->Unlock(); };
    co_await Finally(letLoadStart);

    // Kept locally, since `CleanUp` may clear the member while this routine waits.
    const Ref<ILoadingScreenProvider> provider = _loadingScreenProvider;
    provider->LoadScreen(
        [](ILoadingScreenProvider& loaded) { loaded.GetLoadingScreen()->GetGameObject()->SetActive(false); });
    co_await WaitUntil([&] { return static_cast<bool>(provider->GetLoadingScreen()); });
    provider->GetLoadingScreen()->GetGameObject()->SetActive(true);
    co_await provider->GetLoadingScreen()->Show();
}

void LoadingPresenter::StartHiding() {
    _hideRoutine = StartRoutine(HideRoutine());
}

Routine LoadingPresenter::HideRoutine() {
    try {
        if (const Ref<LoadingScreen> screen = _loadingScreenProvider->GetLoadingScreen()) {
            co_await screen->Hide();
        }
    } catch (const std::exception& error) {
        // A failed hide is only logged, so `CleanUp` still runs and the completion is not held for
        // good.
        Log::Exception(error, this);
    }
    CleanUp();
}

void LoadingPresenter::CleanUp() {
    if (!IsScreenUp()) {
        return;
    }
    // All is forgotten before anyone is told, since a listener may ask for the next screen. The screen itself goes
    // once they have been told that it is hidden, unless a listener has just put its provider up again.
    const Ref<ILoadingScreenProvider> provider = std::exchange(_loadingScreenProvider, nullptr);
    const InvocationHandle completing = std::exchange(_loadingCompletingHandle, nullptr);
    // The hiding may still be pending when the presenter is disposed during a load, so it is
    // cancelled here.
    std::exchange(_hiding, nullptr)->Dispose();
    _loadingHidingHandle = nullptr;

    ScreenHidden.Raise();
    if (provider && provider != _loadingScreenProvider) {
        provider->UnloadScreen();
    }
    // Released last, because loading may move on at once. There is no handle when the last covered
    // load failed.
    if (completing) {
        completing->Unlock();
    }
}

}
