#pragma once

#include "Engine/Base/Namespaces.h"

#include <string_view>

namespace Kestrane::Core::Runtime::inline Attributes {

// Markers that tell an authoring tool how to show or check a field. The game reads none of them.

/// A list whose elements are titled by one of their properties.
struct ArrayElementTitleAttribute {
    std::string_view titlePropertyName;
};

/// An enumeration edited as a set of flags.
struct EnumFlagAttribute {
    std::string_view enumName;
};

struct MaxAttribute {
    float max = 0;
};

/// The ends of a `MinMaxRange`'s slider.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

struct ReadOnlyAttribute {};
struct RequiredFieldAttribute {};
struct SortingLayerAttribute {};
/// A table whose keys may repeat.
struct NonUniqueKeysAttribute {};
/// A table with a pair for every value of its key enumeration.
struct ContainsAllEnumKeysAttribute {};

}
