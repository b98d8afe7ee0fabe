/*
 * Registers the type and describes its one field by name, so that the order can be set as data.
 */
#include "Match3/FieldStabilization/FieldStabilizationOrder.h"

namespace Kestrane::Match3::Runtime::inline FieldStabilization {

KESTRANE_TYPE(FieldStabilizationOrder);

void FieldStabilizationOrder::Describe(Type<FieldStabilizationOrder>& type) {
    type.Is<BaseScriptableObject>().Field("_order", &FieldStabilizationOrder::_order);
}

}
