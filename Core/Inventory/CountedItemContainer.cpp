/*
 * Declares the counted item container's type together with its ScriptableObjectContainer base.
 */
#include "Core/Inventory/CountedItemContainer.h"

namespace Kestrane::Core::Runtime::inline Inventory {

KESTRANE_TYPE(CountedItemContainer, ScriptableObjectContainer<CountedItem>);

}
