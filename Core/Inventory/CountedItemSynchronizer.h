#pragma once

#include "Core/Inventory/CountedItemContainer.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// Saves a reference to an item as its asset's name. A name that no listed item has loads as null.
class CountedItemSynchronizer final : public Object,
                                      public ISynchronizer<std::shared_ptr<CountedItem>>,
                                      public IKeySynchronizer<std::shared_ptr<CountedItem>> {
public:
    explicit CountedItemSynchronizer(CountedItemList countedItems) : _countedItems(std::move(countedItems)) {}

    NodePtr Serialize(const std::shared_ptr<CountedItem>& item) override;
    std::shared_ptr<CountedItem> Deserialize(const NodePtr& node) override;
    std::string SerializeKey(const std::shared_ptr<CountedItem>& item) override;
    std::shared_ptr<CountedItem> DeserializeKey(const std::string& text) override;

private:
    CountedItemList _countedItems;
};

}
