/*
 * Looks up ordered maps in both directions, by key with a default and by value with an optional
 * result.
 */
#pragma once

#include "Engine/Collections/OrderedMap.h"

#include <optional>

namespace Kestrane::Core::Runtime::inline Extensions {

class IDictionaryExtensions {
public:
    template <class K, class V>
    static V GetValueOrDefault(const OrderedMap<K, V>& self, const std::type_identity_t<K>& key) {
        const V* value = self.Find(key);
        // A missing key gives a value-initialised `V`, such as 0 for an integer, which looks the
        // same as a stored 0.
        return value ? *value : V{};
    }

    /// The first key that has this value.
    template <class K, class V>
    static std::optional<K> TryGetKey(const OrderedMap<K, V>& self, const std::type_identity_t<V>& value) {
        // Walks the entries in order, so for a=1, b=2, c=2 the value 2 gives b.
        for (const auto& [key, held] : self) {
            if (KeyEqual<V>{}(held, value)) {
                return key;
            }
        }
        return std::nullopt;
    }
};

}
