/*
 * Compares delegates, owns their lambdas and pins what a call uses until it returns.
 */
#include "Engine/Base/Delegate.h"

namespace Kestrane::Engine {

bool DelegateBase::operator==(const DelegateBase& other) const {
    return _self == other._self && _target == other._target && _method == other._method;
}

DelegateBase::Pin::Pin(const DelegateBase& delegate) : state(delegate._state) {
    if (Object* object = delegate._target.Find()) {
        // Null for an object that no shared_ptr owns; then only the state is pinned.
        target = object->weak_from_this().lock();
    }
}

DelegateBase::Pin::~Pin() = default;

void DelegateBase::Own(void* callable, void (*deleter)(void*)) {
    // Copies share this one callable, so their _self pointers match and they compare equal.
    _state = std::shared_ptr<void>(callable, deleter);
    _self = callable;
}

void DelegateBase::ThrowNoResult() {
    throw NullReferenceError("A delegate that must give a result is empty, or its target has been destroyed.");
}

}
