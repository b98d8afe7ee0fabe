/*
 * Looks the model up as a key in a list of pairs and instantiates the template found there, under
 * the given parent and at the given position; without a template it returns nothing.
 */
#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Factories/BaseModelFactory.h"

namespace Kestrane::Core::Runtime::inline Factories {

/// Chooses the template by the model itself.
template <class TModel>
class ModelRefToGameObjectFactory : public BaseModelFactory {
public:
    static void Describe(Type<ModelRefToGameObjectFactory>& type) {
        type.template Is<BaseModelFactory>().Field("_valueMap", &ModelRefToGameObjectFactory::_valueMap);
    }

protected:
    Ref<GameObject> CreateObject(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent,
                                 Vector3 position) const override {
        // A model of another type is not rejected but looked up as a default-constructed key, so
        // an entry with such a key would supply its template.
        const Ref<GameObject> original = _valueMap.FindFirstOrDefault(model.Is<Key>() ? model.As<Key>() : Key{});
        return original ? instantiator.Instantiate(original, position, parent) : nullptr;
    }

private:
    using Key = Resolved<TModel>;

    KeyValueList<Key, Ref<GameObject>> _valueMap;
};

}
