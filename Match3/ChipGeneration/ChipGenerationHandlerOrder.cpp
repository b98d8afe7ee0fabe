/*
 * Registers the type and its one field, `_order`, under the name by which the type system knows
 * it.
 */
#include "Match3/ChipGeneration/ChipGenerationHandlerOrder.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

KESTRANE_TYPE(ChipGenerationHandlerOrder);

void ChipGenerationHandlerOrder::Describe(Type<ChipGenerationHandlerOrder>& type) {
    type.Is<BaseScriptableObject>().Field("_order", &ChipGenerationHandlerOrder::_order);
}

}
