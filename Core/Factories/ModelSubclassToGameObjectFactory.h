#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Factories/BaseModelFactory.h"

namespace Kestrane::Core::Runtime::inline Factories {

/// Chooses the template by the model's type: its own, else its nearest listed base, else a listed interface.
class ModelSubclassToGameObjectFactory : public BaseModelFactory {
public:
    static void Describe(Type<ModelSubclassToGameObjectFactory>& type);

protected:
    Ref<GameObject> CreateObject(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent,
                                 Vector3 position) const override;

private:
    Ref<GameObject> TemplateFor(const Object& model) const;

    KeyValueList<const TypeInfo*, Ref<GameObject>> _valueMap;
    Ref<GameObject> _default;
};

}
