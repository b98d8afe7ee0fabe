/*
 * Picks a template by the model's run-time type and instantiates it. The search climbs from the
 * exact type through its bases, then tries the map's entries one by one, and last falls back to
 * the default.
 */
#include "Core/Factories/ModelSubclassToGameObjectFactory.h"

namespace Kestrane::Core::Runtime::inline Factories {

KESTRANE_TYPE(ModelSubclassToGameObjectFactory);

void ModelSubclassToGameObjectFactory::Describe(Type<ModelSubclassToGameObjectFactory>& type) {
    type.Is<BaseModelFactory>()
        .Field("_valueMap", &ModelSubclassToGameObjectFactory::_valueMap)
        .Field("_default", &ModelSubclassToGameObjectFactory::_default);
}

Ref<GameObject> ModelSubclassToGameObjectFactory::CreateObject(const Variant& model, Instantiator& instantiator,
                                                               Ref<SceneObject> parent, Vector3 position) const {
    // The model must hold an object, since the handle is dereferenced here.
    const Ref<GameObject> original = TemplateFor(*model.HeldObject());
    return original ? instantiator.Instantiate(original, position, parent) : nullptr;
}

// The first match decides, even if it has no template.
Ref<GameObject> ModelSubclassToGameObjectFactory::TemplateFor(const Object& model) const {
    // The nearest type wins, whatever the order of the map: with entries for a class and its base,
    // a model of that class gets its own entry.
    for (const TypeInfo* type = &model.GetType(); type; type = type->Base()) {
        if (const std::optional<Ref<GameObject>> original = _valueMap.TryGetValue(type)) {
            return *original;
        }
    }
    // Reached only when no type in the base chain is listed. Here the order of the entries
    // decides, and those without a type are passed over.
    for (const auto& [type, original] : _valueMap) {
        if (type && type->IsInstance(&model)) {
            return original;
        }
    }
    return _default;
}

}
