#pragma once

#include "Core/Factories/BaseModelFactory.h"

namespace Kestrane::Core::Runtime::inline Factories {

/// Takes the first answer of its factories. Failing that, its default lands at its own local position.
class CompositeModelFactory : public BaseModelFactory {
public:
    static void Describe(Type<CompositeModelFactory>& type);

protected:
    Ref<GameObject> CreateObject(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent,
                                 Vector3 position) const override;

private:
    std::vector<std::shared_ptr<BaseModelFactory>> _factories;
    Ref<GameObject> _default;
};

class CompositeCountedItemModelFactory final : public CompositeModelFactory {};

}
