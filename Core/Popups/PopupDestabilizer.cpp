/*
 * Both types here add themselves to a popup's destabilizers, report changes through the Stabilized
 * and Destabilized events, and take themselves off again when disabled or disposed.
 */
#include "Core/Popups/PopupDestabilizer.h"

namespace Kestrane::Core::Runtime::inline Popups {

void PopupDestabilizer::Describe(Type<PopupDestabilizer>& type) {
    type.Is<BaseBehaviour, IPopupDestabilizer, IInjectable>();
}

void PopupDestabilizer::InjectDependencies(DependencyContainer& container) {
    _popup = container.Resolve<Popup>();
}

void PopupDestabilizer::OnDisable() {
    if (_popup) {
        _popup->RemoveDestabilizer(this);
    }
}

SimplePopupDestabilizer::SimplePopupDestabilizer(Ref<Popup> popup) : _popup(popup) {
    _popup->AddDestabilizer(this);
}

void SimplePopupDestabilizer::SetStable(bool isStable) {
    // Only a change is reported: SetStable(false) called twice raises Destabilized once.
    if (std::exchange(_cachedIsStable, isStable) != isStable) {
        (isStable ? Stabilized : Destabilized).Raise();
    }
}

void SimplePopupDestabilizer::Dispose() {
    if (_popup) {
        _popup->RemoveDestabilizer(this);
    }
}

}
