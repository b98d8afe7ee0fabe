/*
 * Listens to the popup's Hidden event from Awake until OnDestroy, so the popup must be injected
 * before Awake.
 */
#include "Core/Behaviours/ObjectDestroyOnPopupHidden.h"

#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(ObjectDestroyOnPopupHidden, SelfDisposingBehaviour);

void ObjectDestroyOnPopupHidden::InjectDependencies(DependencyContainer& container) {
    SelfDisposingBehaviour::InjectDependencies(container);
    _popup = container.Resolve<Popup>();
}

void ObjectDestroyOnPopupHidden::Awake() {
    _popup->Hidden += {this, &ObjectDestroyOnPopupHidden::OnPopupHidden};
}

void ObjectDestroyOnPopupHidden::OnDestroy() {
    // The popup may be destroyed before this object, which leaves nothing to unsubscribe from.
    if (_popup) {
        _popup->Hidden -= {this, &ObjectDestroyOnPopupHidden::OnPopupHidden};
    }
}

}
