/*
 * Opens popup scenes, orders them on screen and takes them down again. Show stores the control
 * handle and the arguments under the scene reference and starts an additive load; once that
 * settles, OnPopupLoaded finds the popup and shows it. A popup that is hidden or destroyed, a
 * failed load and a single load each lead to EndShow, which undoes what was kept for the scene.
 * The maps share the scene as their key, so a scene can have one show at a time.
 */
#include "Core/Popups/PopupSystem.h"

#include "Core/Canvases/CanvasSorter.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/InputLock/InputLockSystem.h"
#include "Core/Popups/PopupSettingsMap.h"
#include "Core/SceneLoading/LoadingSteps.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/SceneLoading/SceneHandleContainer.h"
#include "Engine/Animation/Animator.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Popups {

namespace {

// Takes the handle out of the map before the caller disposes it, so a nested call for the same
// scene finds nothing and cannot dispose it again. Gives null when the scene has no handle.
std::shared_ptr<IDisposable> TakeHandle(OrderedMap<SceneReferencePtr, std::shared_ptr<IDisposable>>& handles,
                                        const SceneReferencePtr& scene) {
    const std::shared_ptr<IDisposable>* found = handles.Find(scene);
    std::shared_ptr<IDisposable> handle = found ? *found : nullptr;
    handles.Remove(scene);
    return handle;
}

// Only components on root objects count, and the first one found wins. A popup further down the
// hierarchy is not seen.
Ref<Popup> FindRootPopup(const Scene& scene) {
    for (const Ref<GameObject>& root : scene.RootObjects()) {
        if (const Ref<Popup> popup = root->GetComponent<Popup>()) {
            return popup;
        }
    }
    return nullptr;
}

}

KESTRANE_TYPE(PopupSystem);

void PopupSystem::Describe(Type<PopupSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_sortingLayerId", &PopupSystem::_sortingLayerId)
        .Field("_popupSettingsMap", &PopupSystem::_popupSettingsMap)
        .Field("_popupsTintSort", &PopupSystem::_popupsTintSort)
        .Field("_popupsTintAnimator", &PopupSystem::_popupsTintAnimator)
        .Field("_popupsTintAnimatorVisibilityParam", &PopupSystem::_popupsTintAnimatorVisibilityParam);
}

void PopupSystem::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _inputLockSystem = container.Resolve<InputLockSystem>();
    _loadingSystem = container.Resolve<LoadingSystem>();
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
}

void PopupSystem::Init() {
    _sceneHandleContainer = _instantiator->InstantiateObject<SceneHandleContainer>();
    _loadingSystem->SingleLoadPreparing += {this, &PopupSystem::OnSingleLoadPreparing};
}

void PopupSystem::Dispose() {
    // The field is already null while the container is being disposed, so an EndShow set off by
    // that skips the release, and a load that settles later is ignored.
    _instantiator->DisposeObject(std::exchange(_sceneHandleContainer, nullptr));
    _loadingSystem->SingleLoadPreparing -= {this, &PopupSystem::OnSingleLoadPreparing};
}

Ref<Popup> PopupSystem::Show(const SceneReferencePtr& scene, PopupArgsPtr args, const Action<>& onShown) {
    if (!scene) {
        Log::Error("Trying to set controllers mode to null reference SceneReference.", this);
        throw ArgumentNullError("scene");
    }
    EnableControlsSettings(scene);
    // This is what refuses a scene that is still open.
    _popupArgs.Add(scene, std::move(args));
    // The popup looks its arguments up by scene, as early as its Init, so they have to be stored
    // before the load starts.
    LoadPopupScene(scene, onShown);
    // Null while the scene is still loading, or if the show has already ended.
    return GetPopup(scene);
}

void PopupSystem::Hide(Ref<Popup> popup, const Action<>& onHidden) {
    popup->Hide(onHidden);
}

void PopupSystem::Hide(const SceneReferencePtr& scene, const Action<>& onHidden) {
    if (const Ref<Popup> popup = GetPopup(scene)) {
        popup->Hide(onHidden);
    } else {
        // A scene that is still loading has no popup yet, so it ends up here too, and `onHidden`
        // is not called.
        Log::Warning(fmt::format("Didn't find popup scene '{}' to hide.", Required(scene).Name()), this);
    }
}

void PopupSystem::HideAll(const Action<>& onAllHidden) {
    if (_popupsStack.empty()) {
        onAllHidden();
        return;
    }
    // The copies of this action share one counter. With three popups it starts at 3, and the third
    // to be hidden brings it to 0 and calls `onAllHidden`.
    const Action<> onHidden = [left = std::make_shared<std::size_t>(_popupsStack.size()), onAllHidden] {
        if (--*left == 0) {
            onAllHidden();
        }
    };
    // A copy is walked, because a popup that hides at once is erased from the stack by EndShow
    // during the loop.
    for (const Ref<Popup>& popup : std::vector(_popupsStack)) {
        popup->Hide(onHidden);
    }
}

// The parameters are taken by value, as references could dangle once the coroutine is suspended.
Routine PopupSystem::ShowPopupWaitUntilLoaded(SceneReferencePtr scene, PopupArgsPtr args) {
    Show(scene, std::move(args));
    // The loading entry goes away on success and on failure, so a failed load ends the wait as
    // well.
    co_await WaitUntil([&] { return !_loadingPopupScenes.Contains(scene); });
}

Routine PopupSystem::ShowPopupWaitUntilShown(SceneReferencePtr scene, PopupArgsPtr args) {
    co_await ShowPopupWaitUntilLoaded(scene, std::move(args));
    const Ref<Popup> popup = GetPopup(scene);
    // A null popup, as after a failed load, ends the wait. So does any state but Showing, for
    // example when a hide has begun meanwhile.
    co_await WaitUntil([&] { return !popup || !popup->IsShowing(); });
}

Routine PopupSystem::ShowPopupWaitUntilHidden(SceneReferencePtr scene, PopupArgsPtr args) {
    co_await ShowPopupWaitUntilLoaded(scene, std::move(args));
    const Ref<Popup> popup = GetPopup(scene);
    co_await WaitUntil([&] { return !popup || popup->IsHidden(); });
}

Routine PopupSystem::HideAndWaitUntilHidden(SceneReferencePtr scene) {
    if (const Ref<Popup> popup = GetPopup(scene)) {
        popup->Hide();
        co_await WaitUntil([&] { return !popup || popup->IsHidden(); });
    }
}

ProcessPtr PopupSystem::PreloadPopup(const SceneReferencePtr& scene) {
    return _loadingSystem->PreloadScene(scene, LoadingPriority::Low, LoadingSystem::InitializationMode::None);
}

ResourceHandlePtr PopupSystem::LoadPopup(const SceneReferencePtr& scene) {
    return _loadingSystem->LoadSceneAdditive(scene, LoadingSystem::InitializationMode::None, LoadingPriority::Low);
}

Ref<Popup> PopupSystem::GetPopup(const SceneReferencePtr& scene) const {
    const Ref<Popup>* popup = _loadedPopups.Find(scene);
    return popup ? *popup : nullptr;
}

PopupArgsPtr PopupSystem::GetPopupArgs(const SceneReferencePtr& scene) const {
    const PopupArgsPtr* args = _popupArgs.Find(scene);
    return args ? *args : nullptr;
}

// True from the start of the load until the popup is Hidden, so the hide animation still counts as
// showing.
bool PopupSystem::IsShowingPopup(const SceneReferencePtr& scene) const {
    const Ref<Popup> popup = GetPopup(scene);
    return _loadingPopupScenes.Contains(scene) || (popup && !popup->IsHidden());
}

void PopupSystem::EnableControlsSettings(const SceneReferencePtr& scene) {
    if (_gameControlHandles.Contains(scene)) {
        Log::Error(fmt::format("Trying to enable not disabled game controls mode for scene {}.", scene->Name()), this);
        return;
    }
    const PopupSettingsMap::PopupSettings& settings = Required(_popupSettingsMap).GetSettings(scene);
    // A context is pushed even when the settings name no mode. Without a push the mode alone is
    // enabled, and with neither no handle is stored, which EndShow allows for.
    if (settings.isPushNewContext) {
        const auto context = std::make_shared<GameControlsContext>(scene->GetSceneName(*_sceneAssetsDatabase));
        if (settings.controlsMode) {
            context->EnableMode(settings.controlsMode);
        }
        _gameControlHandles.Add(scene, _gameControlsSystem->PushContext(context));
    } else if (settings.controlsMode) {
        _gameControlHandles.Add(scene, _gameControlsSystem->EnableMode(settings.controlsMode));
    }
}

void PopupSystem::LoadPopupScene(const SceneReferencePtr& scene, const Action<>& onShown) {
    // Input stays locked for the whole load, until OnPopupLoaded or EndShow takes this handle out
    // of the map.
    const std::shared_ptr<IDisposable> inputLock = _loadingPopupScenes.Add(scene, _inputLockSystem->LockTargets());
    const ProcessPtr process =
        Required(_sceneHandleContainer)
            .LoadSceneAdditive(scene, LoadingSystem::InitializationMode::Init, LoadingPriority::Low);
    LoadingSteps::WhenSettled(process, {this, [this, scene, inputLock, onShown, load = Ref<BaseAsyncProcess>(process)] {
                                            // The lock tells this load from a later one of the same scene, after a
                                            // single load has called this one off.
                                            if (const auto* current = _loadingPopupScenes.Find(scene);
                                                current && *current == inputLock && _sceneHandleContainer) {
                                                OnPopupLoaded(scene, load->IsCompleted(), onShown);
                                            }
                                        }});
}

void PopupSystem::OnPopupLoaded(const SceneReferencePtr& scene, bool hasSucceeded, const Action<>& onShown) {
    const Ref<Scene> open = _loadingSystem->GetScene(scene);
    const Ref<Popup> popup = hasSucceeded && open ? FindRootPopup(*open) : nullptr;
    // A failed load, a scene that is gone and a scene without a popup all end the show here, and
    // `onShown` is not called.
    if (!popup) {
        if (hasSucceeded && open) {
            // It loaded, but it is no popup: as good as a scene that failed to load.
            const std::string reason = fmt::format("Popup scene '{}' has no Popup on its root objects.", scene->Name());
            Log::Error(reason, this);
            _loadingSystem->ReportUnusable(scene, reason);
        }
        EndShow(scene);
        return;
    }
    // Removing the entry marks the load as over, which the waiting routines look for. From here on
    // the popup takes its own input lock.
    TakeHandle(_loadingPopupScenes, scene)->Dispose();
    // The subscriptions and the map entry must be in place before ShowInternal, since a popup may
    // hide during its own show and still has to be cleaned up.
    popup->Hidden += {this, &PopupSystem::OnPopupHidden};
    popup->Destroying += {this, &PopupSystem::RemovePopup};
    _loadedPopups.Add(scene, popup);
    ShowInternal(scene, popup, onShown);
}

void PopupSystem::ShowInternal(const SceneReferencePtr& scene, Ref<Popup> popup, const Action<>& onShown) {
    _loadingSystem->ActivateScene(scene);
    // Popup and tint go on the same layer, because ResetSortingOrder places the tint among the
    // popups by order alone.
    for (const Ref<CanvasSorter>& sorter : {popup->Sorter(), _popupsTintSort}) {
        if (sorter) {
            sorter->SetSortingLayerId(_sortingLayerId);
        }
    }

    // Any of these may hide the popup for good.
    if (GetPopup(scene) == popup) {
        popup->Show(onShown);
    }
    if (GetPopup(scene) == popup) {
        // With no animation to play, the popup may already be Shown when this is raised.
        PopupShowing.Raise(popup);
    }
    if (GetPopup(scene) == popup) {
        _popupsStack.push_back(popup);
        ResetSortingOrder();
    }
}

void PopupSystem::ResetSortingOrder() const {
    // The tint lies between the top popup and all the others.
    const int count = static_cast<int>(_popupsStack.size());
    // Three popups get the orders 0, 1 and 4, and the tint gets 3. A single popup gets 2, with the
    // tint at 1.
    for (int position = 0; position < count; ++position) {
        if (const Ref<CanvasSorter> sorter = _popupsStack[position]->Sorter()) {
            sorter->SetSortingOrder(position == count - 1 ? count + 1 : position);
        }
    }
    if (_popupsTintAnimator) {
        _popupsTintAnimator->SetBool(_popupsTintAnimatorVisibilityParam, count > 0);
    }
    // With the stack empty only the visibility changes, and the tint keeps its last order.
    if (_popupsTintSort && count > 0) {
        _popupsTintSort->SetSortingOrder(count);
    }
}

void PopupSystem::OnPopupHidden(Ref<Popup> popup) {
    // Raised before the show is ended, so handlers can still find the popup and its arguments by
    // scene.
    Log::Guard(this, [&] { PopupClosed.Raise(popup); });
    RemovePopup(popup);
}

// The events carry the popup and not its scene, so the scene is searched for. A popup that is no
// longer registered matches nothing.
void PopupSystem::RemovePopup(Ref<Popup> popup) {
    for (const SceneReferencePtr& scene : _loadedPopups.Keys()) {
        if (GetPopup(scene) == popup) {
            EndShow(scene);
        }
    }
}

void PopupSystem::OnSingleLoadPreparing() {
    for (const SceneReferencePtr& scene : _sceneHandleContainer->LoadedScenes()) {
        // Ends the show directly instead of through Popup::Hide, so the single load does not wait
        // for hide animations.
        EndShow(scene);
    }
}

// Works for a show at any stage: a part that was never set up, such as the popup of a failed load,
// is passed over.
void PopupSystem::EndShow(const SceneReferencePtr& scene) {
    const Ref<Popup> popup = GetPopup(scene);
    if (!popup.IsEmpty()) {
        // Unsubscribed first, so that a popup disposed or destroyed by the steps below does not
        // call back into RemovePopup.
        popup->Hidden -= {this, &PopupSystem::OnPopupHidden};
        popup->Destroying -= {this, &PopupSystem::RemovePopup};
        std::erase(_popupsStack, popup);
        ResetSortingOrder();
    }
    // Both handles have left their maps before either is disposed.
    for (const std::shared_ptr<IDisposable>& handle :
         {TakeHandle(_loadingPopupScenes, scene), TakeHandle(_gameControlHandles, scene)}) {
        if (handle) {
            handle->Dispose();
        }
    }
    if (!popup.IsEmpty()) {
        _loadingSystem->DeactivateScene(scene);
    }
    _loadedPopups.Remove(scene);
    // With its arguments gone, the scene can be passed to Show again.
    _popupArgs.Remove(scene);
    if (_sceneHandleContainer) {
        _sceneHandleContainer->ReleaseScene(scene);
    }
}

}
