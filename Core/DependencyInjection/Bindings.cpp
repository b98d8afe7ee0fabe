/*
 * Settles how bindings hold their objects: scene objects as they were given, other objects by
 * ownership.
 */
#include "Core/DependencyInjection/Bindings.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

Variant OwnUnlessInScene(const Variant& value) {
    Object* object = value.HeldObject().Get();
    return object && !Cast<SceneObject>(object) ? Variant(Shared(object)) : value;
}

InstanceBinding::InstanceBinding(const Variant& instance, BindingId id)
    : BaseBinding(std::move(id)), _objectInstance(OwnUnlessInScene(instance)) {}

Variant BaseInitableBinding::Resolve() {
    // A null result isn't kept as an answer: the next call searches again.
    if (_objectInstance.IsNull()) {
        _objectInstance = GetInstance();
    }
    return _objectInstance;
}

}
