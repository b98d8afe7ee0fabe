#pragma once

#include "Core/Base/BaseScriptableObject.h"
#include "Core/DependencyInjection/Instantiator.h"

namespace Kestrane::Core::Runtime::inline Factories {

/// An asset that turns a model into a new scene object of the caller's context.
class BaseModelFactory : public BaseScriptableObject {
public:
    static void Describe(Type<BaseModelFactory>& type);

    /// `model` is any handle to an object. Empty when there is no template for it.
    Ref<GameObject> Create(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent = {},
                           Vector3 position = {}) const {
        return CreateObject(model, instantiator, parent, position);
    }

protected:
    virtual Ref<GameObject> CreateObject(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent,
                                         Vector3 position) const = 0;
};

}
