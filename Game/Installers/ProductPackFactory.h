#pragma once

#include "Core/Factories/BaseModelFactory.h"

namespace Kestrane::Core::Runtime::inline Inventory {
class ProductPack;
}

namespace Kestrane::Game::Runtime::inline Installers {

/// Makes the view of a product pack: the template listed for that pack, else the default one.
class ProductPackFactory final : public BaseModelFactory {
public:
    struct PackPrefabItem {
        static void Describe(Type<PackPrefabItem>& type);

        std::shared_ptr<ProductPack> productPack;
        Ref<GameObject> prefab;
    };

    static void Describe(Type<ProductPackFactory>& type);

protected:
    Ref<GameObject> CreateObject(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent,
                                 Vector3 position) const override;

private:
    std::vector<PackPrefabItem> _packPrefabItems;
    Ref<GameObject> _defaultItem;
};

}
