#pragma once

#include "Core/Containers/ScriptableObjectContainer.h"
#include "Core/Inventory/CountedItem.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// How the list of all items is bound and resolved.
using CountedItemList = std::vector<std::shared_ptr<CountedItem>>;

/// Lists every counted item of the game.
class CountedItemContainer final : public ScriptableObjectContainer<CountedItem> {};

}
