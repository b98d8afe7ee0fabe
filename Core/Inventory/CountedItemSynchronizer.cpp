/*
 * Turns item references into text and back by searching the injected list. Values and keys share
 * the same text, because the node methods go through the key methods.
 */
#include "Core/Inventory/CountedItemSynchronizer.h"

namespace Kestrane::Core::Runtime::inline Inventory {

NodePtr CountedItemSynchronizer::Serialize(const std::shared_ptr<CountedItem>& item) {
    return MakeValueNode(SerializeKey(item));
}

std::shared_ptr<CountedItem> CountedItemSynchronizer::Deserialize(const NodePtr& node) {
    return DeserializeKey(NodeValueAs<std::string>(node));
}

std::string CountedItemSynchronizer::SerializeKey(const std::shared_ptr<CountedItem>& item) {
    // This is the asset's name, not the Id that counts are saved under, so renaming an asset
    // breaks references saved earlier.
    return Required(item).Name();
}

std::shared_ptr<CountedItem> CountedItemSynchronizer::DeserializeKey(const std::string& text) {
    // Null entries are skipped, and the first of two items with the same name wins.
    const auto found =
        std::ranges::find_if(_countedItems, [&](const auto& item) { return item && item->Name() == text; });
    return found == _countedItems.end() ? nullptr : *found;
}

}
