/*
 * Offers a model to a list of factories and returns the first object that one of them creates, or
 * else an instance of the default template.
 */
#include "Core/Factories/CompositeModelFactory.h"

namespace Kestrane::Core::Runtime::inline Factories {

KESTRANE_TYPE(CompositeModelFactory);
KESTRANE_TYPE(CompositeCountedItemModelFactory, CompositeModelFactory);

void CompositeModelFactory::Describe(Type<CompositeModelFactory>& type) {
    type.Is<BaseModelFactory>()
        .Field("_factories", &CompositeModelFactory::_factories)
        .Field("_default", &CompositeModelFactory::_default);
}

Ref<GameObject> CompositeModelFactory::CreateObject(const Variant& model, Instantiator& instantiator,
                                                    Ref<SceneObject> parent, Vector3 position) const {
    // The order is the priority: once a factory has created something, the later ones are not
    // asked.
    for (const std::shared_ptr<BaseModelFactory>& factory : _factories) {
        if (const Ref<GameObject> created = Required(factory).Create(model, instantiator, parent, position)) {
            return created;
        }
    }
    // With no default either, the result is empty, so a composite that holds this one goes on to
    // its next factory.
    return _default ? instantiator.Instantiate(_default, parent, false) : nullptr;
}

}
