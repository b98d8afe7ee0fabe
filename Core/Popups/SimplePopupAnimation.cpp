/*
 * Plays the matching animation when the popup announces that it is showing or hiding, through
 * handlers added once in `Awake`.
 */
#include "Core/Popups/SimplePopupAnimation.h"

#include "Core/SimpleAnimations/SimpleAnimation.h"

namespace Kestrane::Core::Runtime::inline Popups {

KESTRANE_TYPE(SimplePopupAnimation, BaseBehaviour, IInjectable);

void SimplePopupAnimation::InjectDependencies(DependencyContainer& container) {
    _popup = container.Resolve<Popup>();
}

void SimplePopupAnimation::Awake() {
    _popup->Showing += {this, [this](const Ref<Popup>&) { Play(SimpleAnimationType::Show); }};
    _popup->Hiding += {this, [this](const Ref<Popup>&) { Play(SimpleAnimationType::Hide); }};
}

void SimplePopupAnimation::Play(SimpleAnimationType type) const {
    // The handlers are not removed here, so the popup may still call them after this component is
    // destroyed.
    if (!IsDestroyed()) {
        GetComponent<SimpleAnimation>()->Play(type);
    }
}

}
