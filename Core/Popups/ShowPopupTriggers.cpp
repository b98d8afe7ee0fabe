/*
 * Turns a button click or a tap into a popup. Both triggers subscribe in `OnEnable` and
 * unsubscribe in `OnDisable`, so a disabled one opens nothing. Their shared base makes the popup
 * context when a preload or a show first needs it, and uses the same one from then on.
 */
#include "Core/Popups/ShowPopupTriggers.h"

#include "Core/Extensions/GestureExtensions.h"
#include "Engine/Input/TapGesture.h"
#include "Engine/Interface/Button.h"
#include "Engine/Rendering/Camera.h"

namespace Kestrane::Core::Runtime::inline Popups {

void BaseShowPopupTrigger::Describe(Type<BaseShowPopupTrigger>& type) {
    type.Is<BaseBehaviour, IInjectable, IResourcePreloader>()
        .Field("_showPopupScene", &BaseShowPopupTrigger::_showPopupScene)
        .Field("_closeOtherPopups", &BaseShowPopupTrigger::_closeOtherPopups);
}

void BaseShowPopupTrigger::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

ShowPopupContext& BaseShowPopupTrigger::ContextInstance() {
    return ContextInstance(_contextInstance, _instantiator, _closeOtherPopups);
}

ShowPopupContext& BaseShowPopupTrigger::ContextInstance(std::shared_ptr<ShowPopupContext>& context,
                                                        const std::shared_ptr<Instantiator>& instantiator,
                                                        bool closeOtherPopups) {
    // The flag counts only on the call that makes the context; a later call with another value
    // gets the same context back.
    if (!context) {
        // `make_shared` alone would leave the popup system of the context null, hence the way
        // through the instantiator.
        context = Required(instantiator).InstantiateObject(std::make_shared<ShowPopupContext>(closeOtherPopups));
    }
    return *context;
}

KESTRANE_TYPE(ShowPopupOnButtonClicked);

void ShowPopupOnButtonClicked::Describe(Type<ShowPopupOnButtonClicked>& type) {
    type.Is<BaseShowPopupTrigger>().Field("_button", &ShowPopupOnButtonClicked::_button);
}

void ShowPopupOnButtonClicked::OnEnable() {
    _button->Clicked += {this, &ShowPopupOnButtonClicked::OnButtonClicked};
}

void ShowPopupOnButtonClicked::OnDisable() {
    // The button may already be gone when both are torn down together. `OnEnable` makes no such
    // check, so the button must be assigned by then.
    if (_button) {
        _button->Clicked -= {this, &ShowPopupOnButtonClicked::OnButtonClicked};
    }
}

KESTRANE_TYPE(ShowPopupOnTapGesture, BaseShowPopupTrigger);

void ShowPopupOnTapGesture::OnEnable() {
    const Ref<TapGesture> tap = GetComponent<TapGesture>();
    tap->Tapped += {this, &ShowPopupOnTapGesture::OnTapped};
    tap->Failed += {this, &ShowPopupOnTapGesture::OnTapFailed};
}

void ShowPopupOnTapGesture::OnDisable() {
    if (const Ref<TapGesture> tap = GetComponent<TapGesture>()) {
        tap->Tapped -= {this, &ShowPopupOnTapGesture::OnTapped};
        tap->Failed -= {this, &ShowPopupOnTapGesture::OnTapFailed};
    }
}

void ShowPopupOnTapGesture::OnTapped() {
    ShowPopup();
}

void ShowPopupOnTapGesture::OnTapFailed() {
    // The finger has turned out to be a drag, which is the camera's.
    if (const Ref<Camera> camera = Camera::Main()) {
        // Without a main camera there is nothing to give the gesture up to, and the failed tap is
        // left alone.
        GestureExtensions::TryCancelGesture(GetComponent<TapGesture>(), camera->GetTransform());
    }
}

}
