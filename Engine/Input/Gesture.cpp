/*
 * Keeps the finger's last position for the gestures built on it, and puts their decisions to an
 * optional delegate. Without a delegate, presses are accepted and gestures may begin.
 */
#include "Engine/Input/Gesture.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(Gesture);

void Gesture::Describe(Type<Gesture>& type) {
    type.Is<PointerHandler>();
}

bool Gesture::OnPointerPress(const Pointer& pointer) {
    _screenPosition = pointer.position;
    return !_delegate || _delegate->ShouldReceivePointer(*this, pointer);
}

void Gesture::OnPointerMove(const Pointer& pointer) {
    _screenPosition = pointer.position;
}

bool Gesture::YieldsTo(PointerHandler& claimant) {
    auto* other = Cast<Gesture>(&claimant);
    const auto isAllowedBy = [&](const Ref<IGestureDelegate>& delegate) {
        return delegate && delegate->ShouldRecognizeSimultaneously(*this, *other);
    };
    // One delegate's consent, from either side, is enough to share the pointer. `other` is tested
    // first, since the lambda dereferences it.
    return !other || !(isAllowedBy(_delegate) || isAllowedBy(other->_delegate));
}

bool Gesture::MayBegin() {
    return !_delegate || _delegate->ShouldBegin(*this);
}

}
