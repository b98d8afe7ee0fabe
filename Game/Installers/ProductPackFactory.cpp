/*
 * Picks a prefab by the pack inside the model and instantiates it under the given parent; a model
 * of another type, an empty pack or an unlisted pack gets the default.
 */
#include "Game/Installers/ProductPackFactory.h"

#include "Core/Inventory/ProductPack.h"

namespace Kestrane::Game::Runtime::inline Installers {

void ProductPackFactory::PackPrefabItem::Describe(Type<PackPrefabItem>& type) {
    type.Field("productPack", &PackPrefabItem::productPack).Field("prefab", &PackPrefabItem::prefab);
}

KESTRANE_TYPE(ProductPackFactory);

void ProductPackFactory::Describe(Type<ProductPackFactory>& type) {
    type.Is<BaseModelFactory>()
        .Field("_packPrefabItems", &ProductPackFactory::_packPrefabItems)
        .Field("_defaultItem", &ProductPackFactory::_defaultItem);
}

Ref<GameObject> ProductPackFactory::CreateObject(const Variant& model, Instantiator& instantiator,
                                                 Ref<SceneObject> parent, Vector3 position) const {
    Ref<GameObject> original = _defaultItem;
    if (model.Is<std::shared_ptr<ProductPack>>()) {
        if (const auto pack = model.As<std::shared_ptr<ProductPack>>()) {
            const auto item = std::ranges::find_if(_packPrefabItems, [&pack](const PackPrefabItem& entry) {
                // Packs are compared by content and not by pointer, so an equal but separate
                // object matches. Entries with no pack are passed over before the dereference.
                return entry.productPack && *entry.productPack == *pack;
            });
            if (item != _packPrefabItems.end()) {
                original = item->prefab;
            }
        }
    }
    // The result is null when no default is set and nothing matched, or when the matching entry's
    // own prefab is empty, as that replaces the default too.
    return original ? instantiator.Instantiate(original, position, parent) : nullptr;
}

}
