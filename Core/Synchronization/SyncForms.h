#pragma once

#include "Core/Synchronization/ISynchronizer.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// How `State` deals with the many shapes of argument that it takes.
class SyncForms {
public:
    /// The form of a value that a node holds as it is.
    template <NodeValue T>
    struct Plain {};

    /// The form of an object that exists already and syncs its own fields.
    struct InPlace {};

    /// A pointer, a `Ref`, a shared pointer or an optional.
    template <class T>
    static constexpr bool IsHandle = std::is_pointer_v<T> || requires(T& handle) {
        handle.operator->();
    };

    template <class T>
    static bool IsNull([[maybe_unused]] const T& value) {
        if constexpr (requires { value.Identity().Exists(); } && IsHandle<T>) {
            // A component that was destroyed earlier in this frame can still be saved.
            return !value.Identity().Exists();
        } else if constexpr (IsHandle<T>) {
            return !value;
        } else {
            return false;
        }
    }

    /// What a handle points at, or else the value itself.
    template <class T>
    static auto& Target(T& value) {
        if constexpr (IsHandle<T>) {
            if (IsNull(value)) {
                ThrowNullReference(typeid(T), false);
            }
            return *value;
        } else {
            return value;
        }
    }

    /// Equality with a default, under which two NaNs are equal.
    template <class T>
    static bool AreEqual(const T& a, const T& b) {
        if constexpr (std::floating_point<T>) {
            return a == b || (a != a && b != b);
        } else {
            return KeyEqual<T>{}(a, b);
        }
    }

    template <class Container>
    static void Clear(Container& container) {
        if constexpr (requires { container.Clear(); }) {
            container.Clear();
        } else {
            container.clear();
        }
    }

    template <class Collection, class T>
    static void Add(Collection& collection, T value) {
        if constexpr (requires { collection.Add(value); }) {
            collection.Add(std::move(value));
        } else {
            collection.insert(collection.end(), std::move(value));
        }
    }

    template <class Map>
    static std::vector<typename Map::key_type> Keys(const Map& map) {
        std::vector<typename Map::key_type> keys;
        keys.reserve(map.size());
        for (const auto& entry : map) {
            keys.push_back(entry.first);
        }
        return keys;
    }
};

/// The key synchronizer of a map that is keyed by text already.
class TextKeySynchronizer final : public IKeySynchronizer<std::string> {
public:
    std::string SerializeKey(const std::string& key) override { return key; }
    std::string DeserializeKey(const std::string& text) override { return text; }
};

}
