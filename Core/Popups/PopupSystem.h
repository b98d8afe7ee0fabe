#pragma once

#include "Core/Popups/Popup.h"
#include "Core/ResourceLoading/IResourceHandle.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Engine {
class Animator;
}

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsSystem;
}

namespace Kestrane::Core::Runtime::inline SceneLoading {
class LoadingSystem;
class SceneHandleContainer;
}

namespace Kestrane::Core::Runtime::inline Popups {

class PopupSettingsMap;

/// Loads popup scenes beside the current ones, stacks them over a tint, and releases each when it has hidden.
class PopupSystem final : public BaseBehaviour,
                          public virtual IInjectable,
                          public virtual IInitable,
                          public virtual IDisposable {
public:
    static void Describe(Type<PopupSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// The popup if its show has begun, else empty: it begins after the load. Throws `ArgumentError` if it is still
    /// open.
    Ref<Popup> Show(const SceneReferencePtr& scene, PopupArgsPtr args = {}, const Action<>& onShown = {});
    void Hide(Ref<Popup> popup, const Action<>& onHidden = {});
    void Hide(const SceneReferencePtr& scene, const Action<>& onHidden = {});
    void HideAll(const Action<>& onAllHidden = {});

    // Each of these also ends if the popup goes, or never comes.
    Routine ShowPopupWaitUntilLoaded(SceneReferencePtr scene, PopupArgsPtr args = {});
    Routine ShowPopupWaitUntilShown(SceneReferencePtr scene, PopupArgsPtr args = {});
    Routine ShowPopupWaitUntilHidden(SceneReferencePtr scene, PopupArgsPtr args = {});
    Routine HideAndWaitUntilHidden(SceneReferencePtr scene);

    ProcessPtr PreloadPopup(const SceneReferencePtr& scene);
    ResourceHandlePtr LoadPopup(const SceneReferencePtr& scene);

    Ref<Popup> GetPopup(const SceneReferencePtr& scene) const;
    PopupArgsPtr GetPopupArgs(const SceneReferencePtr& scene) const;
    /// In the order they were shown.
    const std::vector<Ref<Popup>>& PopupsStack() const { return _popupsStack; }
    /// The bottom of the stack, not its top.
    Ref<Popup> CurrentPopup() const { return _popupsStack.empty() ? nullptr : _popupsStack.front(); }
    bool IsPopupLoading() const { return !_loadingPopupScenes.IsEmpty(); }
    bool HasShowingPopup() const { return IsPopupLoading() || !_popupsStack.empty(); }
    bool IsShowingPopup(const SceneReferencePtr& scene) const;

    Event<Ref<Popup>> PopupShowing;
    Event<Ref<Popup>> PopupClosed;

private:
    void EnableControlsSettings(const SceneReferencePtr& scene);
    void LoadPopupScene(const SceneReferencePtr& scene, const Action<>& onShown);
    void OnPopupLoaded(const SceneReferencePtr& scene, bool hasSucceeded, const Action<>& onShown);
    void ShowInternal(const SceneReferencePtr& scene, Ref<Popup> popup, const Action<>& onShown);
    void ResetSortingOrder() const;

    void OnPopupHidden(Ref<Popup> popup);
    void RemovePopup(Ref<Popup> popup);
    void OnSingleLoadPreparing();
    /// Undoes all that `Show` did for the scene, however far it got.
    void EndShow(const SceneReferencePtr& scene);

    int _sortingLayerId = 0;
    std::shared_ptr<PopupSettingsMap> _popupSettingsMap;
    Ref<CanvasSorter> _popupsTintSort;
    Ref<Animator> _popupsTintAnimator;
    std::string _popupsTintAnimatorVisibilityParam;

    std::shared_ptr<Instantiator> _instantiator;
    Ref<InputLockSystem> _inputLockSystem;
    Ref<LoadingSystem> _loadingSystem;
    Ref<GameControlsSystem> _gameControlsSystem;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;

    std::shared_ptr<SceneHandleContainer> _sceneHandleContainer;
    std::vector<Ref<Popup>> _popupsStack;
    OrderedMap<SceneReferencePtr, Ref<Popup>> _loadedPopups;
    OrderedMap<SceneReferencePtr, PopupArgsPtr> _popupArgs;
    OrderedMap<SceneReferencePtr, std::shared_ptr<IDisposable>> _gameControlHandles;
    /// Each with the input lock of its load.
    OrderedMap<SceneReferencePtr, std::shared_ptr<IDisposable>> _loadingPopupScenes;
};

}
