#pragma once

#include "Core/Popups/PopupSystem.h"

namespace Kestrane::Engine {
class Button;
}

namespace Kestrane::Core::Runtime::inline Popups {

/// Hides its scene's popup on a click, once that is shown and while this is enabled. Enabling it also hides the popup.
class ClosePopupWithButtonPressed : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ClosePopupWithButtonPressed>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    void Awake() override;
    void OnEnable() override { _popupSystem->Hide(_popup); }

private:
    void OnClick();

    Ref<Button> _closeButton;
    Ref<PopupSystem> _popupSystem;
    Ref<Popup> _popup;
};

/// Hides the popup of some other scene on a click, if that is shown.
class CloseOpenedPopupWithButtonPressed final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<CloseOpenedPopupWithButtonPressed>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;
    void OnClick();

    Ref<Button> _closeButton;
    SceneReferencePtr _popupRef;
    Ref<PopupSystem> _popupSystem;
};

/// For a button that leaves the game: once it has been clicked, the popup closes when the player comes back.
class ClosePopupOnFocus final : public BaseBehaviour, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void AllowClosing() { _allowClosing = true; }

    Ref<PopupSystem> _popupSystem;
    Ref<Popup> _popup;
    bool _allowClosing = false;
};

}
