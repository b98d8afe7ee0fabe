#pragma once

#include "Core/Factories/ModelSubclassToGameObjectFactory.h"

namespace Kestrane::Core::Runtime::inline Factories {

/// Also hands the model to the new object's presenters.
class ViewFactory : public ModelSubclassToGameObjectFactory {
public:
    static void Describe(Type<ViewFactory>& type);

protected:
    Ref<GameObject> CreateObject(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent,
                                 Vector3 position) const override;
};

}
