/*
 * Registers the priority asset with its number, which stays 0 unless set.
 */
#include "Match3/Impacting/ImpactPriority.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

KESTRANE_TYPE(ImpactPriority);

void ImpactPriority::Describe(Type<ImpactPriority>& type) {
    type.Is<BaseScriptableObject>().Field("_value", &ImpactPriority::_value);
}

}
