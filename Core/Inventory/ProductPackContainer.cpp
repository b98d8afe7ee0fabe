/*
 * Creates the instances of the listed packs at Init and translates between a pack and the id
 * stored for it. Injection must come first, since Init asks the resolved instance container for
 * each instance.
 */
#include "Core/Inventory/ProductPackContainer.h"

#include "Engine/Strings/Format.h"

namespace Kestrane::Core::Runtime::inline Inventory {

KESTRANE_TYPE(ProductPackContainer);

void ProductPackContainer::Describe(Type<ProductPackContainer>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, ISynchronizer<std::shared_ptr<ProductPack>>>().Field(
        "_productPacks", &ProductPackContainer::_productPacks);
}

void ProductPackContainer::InjectDependencies(DependencyContainer& container) {
    _instanceContainer = container.Resolve<ProductPackInstanceContainer>();
}

void ProductPackContainer::Init() {
    for (std::size_t i = 0; i < _productPacks.size(); ++i) {
        if (_productPacks[i]) {
            // The result is not needed here; the call is made so that the instance exists from
            // start-up.
            _instanceContainer->GetInstance(_productPacks[i]);
        } else {
            // An empty slot is reported with its index, counted from 0, and the remaining packs
            // are still handled.
            Log::Info(Format("In productPacks on index: {0} reference is null", i), this);
        }
    }
}

NodePtr ProductPackContainer::Serialize(const std::shared_ptr<ProductPack>& pack) {
    return MakeValueNode(Required(pack).GUID());
}

std::shared_ptr<ProductPack> ProductPackContainer::Deserialize(const NodePtr& node) {
    const std::optional<std::string> id = node ? ValueNode<std::string>::Read(*node) : std::nullopt;
    // A missing node or one without a string leaves id empty, and an empty optional equals no
    // GUID, so the search finds nothing.
    const auto found =
        std::ranges::find_if(_productPacks, [&](const auto& pack) { return pack && pack->GUID() == id; });
    return found == _productPacks.end() ? nullptr : *found;
}

}
