#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

/// Identity alone: a destroyed object still equals itself, and never equals nothing.
class ObjectExtensions {
public:
    template <class T, class U>
    static bool IsEqualsFast(const Ref<T>& a, const Ref<U>& b) {
        return a == b;
    }

    template <class T, class U>
    static bool IsNotEqualsFast(const Ref<T>& a, const Ref<U>& b) {
        return a != b;
    }
};

class FastObjectEqualityComparer {
public:
    /// The one shared instance, for whatever takes a comparer.
    static const FastObjectEqualityComparer& Default() {
        static constexpr FastObjectEqualityComparer comparer;
        return comparer;
    }

    static bool Equals(Ref<Object> x, Ref<Object> y) { return x == y; }
    static int GetHashCode(Ref<Object> object) { return object->InstanceID(); }
};

}
