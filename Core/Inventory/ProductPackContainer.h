#pragma once

#include "Core/Inventory/ProductPack.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// Lists the game's packs, makes their instances at start-up, and saves a reference to one as its asset id.
class ProductPackContainer final : public BaseBehaviour,
                                   public virtual IInjectable,
                                   public virtual IInitable,
                                   public ISynchronizer<std::shared_ptr<ProductPack>> {
public:
    static void Describe(Type<ProductPackContainer>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

    NodePtr Serialize(const std::shared_ptr<ProductPack>& pack) override;
    /// Null for anything but the id of a listed pack.
    std::shared_ptr<ProductPack> Deserialize(const NodePtr& node) override;

private:
    std::vector<std::shared_ptr<ProductPack>> _productPacks;
    Ref<ProductPackInstanceContainer> _instanceContainer;
};

}
