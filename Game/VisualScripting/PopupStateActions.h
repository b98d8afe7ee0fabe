#pragma once

#include "Core/Core.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Core::Runtime::inline Popups {
class PopupSystem;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Shows a popup and is done when it has hidden again.
class ShowPopupStateAction final : public StateAction, public virtual IInjectable {
public:
    static void Describe(Type<ShowPopupStateAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;
    Routine ShowAndWait();

    SceneReferencePtr _sceneReferenceAsset;
    Ref<PopupSystem> _popupSystem;
};

/// Done once no popup is loading or open.
class WaitForNoPopupStateAction final : public StateAction, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;
    Routine Wait();

    Ref<PopupSystem> _popupSystem;
};

/// Hides a popup if it is loaded, and is done when it has hidden or at once if it is not.
class WaitForPopupHide final : public StateAction, public virtual IInjectable {
public:
    static void Describe(Type<WaitForPopupHide>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;
    Routine HideAndWait();

    SceneReferencePtr _asset;
    Ref<PopupSystem> _popupSystem;
};

/// Done when a popup has been shown, waiting for its scene first if it is not loaded yet.
class WaitForPopupShown final : public StateAction, public virtual IInjectable {
public:
    static void Describe(Type<WaitForPopupShown>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;
    Routine Wait();

    SceneReferencePtr _asset;
    Ref<PopupSystem> _popupSystem;
};

}
