/*
 * Names the serialized fields and builds a range whose values start inside its limits.
 */
#include "Core/General/MinMaxRangedFloat.h"

namespace Kestrane::Core::Runtime::inline General {

void MinMaxRangedFloat::Describe(Type<MinMaxRangedFloat>& type) {
    type.Field("_minLimit", &MinMaxRangedFloat::_minLimit)
        .Field("_maxLimit", &MinMaxRangedFloat::_maxLimit)
        .Field("_minValue", &MinMaxRangedFloat::_minValue)
        .Field("_maxValue", &MinMaxRangedFloat::_maxValue);
}

// The upper value is clamped against the lower one after that has been clamped: limits 0 and 10
// with values 8 and 3 give 8 and 8. This needs _minValue to be declared before _maxValue.
MinMaxRangedFloat::MinMaxRangedFloat(float minLimit, float maxLimit, float minValue, float maxValue)
    : _minLimit(minLimit),
      _maxLimit(maxLimit),
      _minValue(Math::Clamp(minValue, minLimit, maxLimit)),
      _maxValue(Math::Clamp(maxValue, _minValue, maxLimit)) {}

}
