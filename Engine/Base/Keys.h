#pragma once

#include "Engine/Base/Ref.h"

namespace Kestrane::Engine {

/// How containers compare keys: with `==`, except that shared objects are asked, so data assets go by their id.
template <class K>
struct KeyEqual {
    bool operator()(const K& a, const K& b) const { return a == b; }
};

template <class T>
struct KeyEqual<std::shared_ptr<T>> {
    bool operator()(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) const {
        if constexpr (std::is_polymorphic_v<T>) {
            if (a != b) {
                const Object* first = AsObject(a.get());
                const Object* second = AsObject(b.get());
                return first && second && first->Equals(*second);
            }
        }
        return a == b;
    }
};

/// The hash that goes with `KeyEqual`.
template <class K>
struct KeyHash {
    std::size_t operator()(const K& key) const { return std::hash<K>{}(key); }
};

template <class T>
struct KeyHash<std::shared_ptr<T>> {
    std::size_t operator()(const std::shared_ptr<T>& key) const {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const Object* object = AsObject(key.get())) {
                return object->GetHashCode();
            }
        }
        return std::hash<T*>{}(key.get());
    }
};

}
