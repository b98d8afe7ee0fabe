/*
 * Tests a value against two bounds, each of which can be included or left out.
 */
#pragma once

#include "Engine/Base/Namespaces.h"

#include <type_traits>

namespace Kestrane::Core::Runtime::inline Extensions {

class GeneralExtensions {
public:
    /* `T` is deduced from the value alone, and the bounds convert to it. */
    template <class T>
    static bool InRange(const T& value, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max,
                        bool includeMin = true, bool includeMax = true) {
        /* For 5 in the range 0 to 5 the result is true, but false once `includeMax` is off. */
        return (includeMin ? value >= min : value > min) && (includeMax ? value <= max : value < max);
    }
};

}
