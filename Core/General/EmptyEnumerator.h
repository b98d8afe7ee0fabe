/*
 * MoveNext returns false from the first call on, so a loop over it never runs its body.
 */
#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline General {

/// A walk over nothing.
class EmptyEnumerator {
public:
    static constexpr EmptyEnumerator Instance() { return {}; }

    static constexpr bool MoveNext() { return false; }
    static Variant Current() { return {}; }
    static constexpr void Reset() {}
};

}
