#pragma once

#include "Engine/Base/Keys.h"
#include "Engine/Collections/SlotList.h"

#include <initializer_list>
#include <unordered_map>
#include <utility>

namespace Kestrane::Engine {

/// A hash map that is walked in insertion order: `for (auto& [key, value] : map)`. Storing under a present key keeps
/// its place; a new key takes the place of the most recently removed one, if any. References to values stay valid until
/// their own entry is removed.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename SlotList<value_type>::template Iterator<value_type>;
    using const_iterator = typename SlotList<value_type>::template Iterator<const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            Add(key, value);
        }
    }

    int Count() const { return static_cast<int>(_slotByKey.size()); }
    bool IsEmpty() const { return _slotByKey.empty(); }
    bool Contains(const K& key) const { return _slotByKey.contains(key); }

    /// Null when the key is missing.
    V* Find(const K& key) { return Lookup(key); }
    const V* Find(const K& key) const { return Lookup(key); }
    /// Throws `KeyNotFoundError` when the key is missing.
    V& At(const K& key) { return Present(key); }
    const V& At(const K& key) const { return Present(key); }
    /// Adds a default value when the key is missing.
    V& operator[](const K& key) {
        V* value = Lookup(key);
        return value ? *value : Insert(key, V{});
    }

    /// Throws `ArgumentError` when the key is present.
    V& Add(const K& key, V value) {
        if (Contains(key)) {
            throw ArgumentError("An item with the same key has already been added.", "key");
        }
        return Insert(key, std::move(value));
    }

    /// Returns whether the key was new.
    bool TryAdd(const K& key, V value) {
        const bool isNew = !Contains(key);
        if (isNew) {
            Insert(key, std::move(value));
        }
        return isNew;
    }

    /// Adds or replaces.
    V& Set(const K& key, V value) {
        V* present = Lookup(key);
        return present ? (*present = std::move(value)) : Insert(key, std::move(value));
    }

    /// Returns whether the key was present.
    bool Remove(const K& key) {
        const auto found = _slotByKey.find(key);
        if (found == _slotByKey.end()) {
            return false;
        }
        const std::size_t slot = found->second;
        _slotByKey.erase(found);
        _entries.Free(slot);
        return true;
    }

    void Clear() {
        _slotByKey.clear();
        _entries.Clear();
    }

    /// Copies, for a walk whose body may change the map.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const value_type& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const value_type& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }

    iterator begin() { return {&_entries, 0}; }
    iterator end() { return {}; }
    const_iterator begin() const { return {&_entries, 0}; }
    const_iterator end() const { return {}; }
    std::size_t size() const { return _slotByKey.size(); }
    bool empty() const { return IsEmpty(); }

private:
    V* Lookup(const K& key) const {
        const auto found = _slotByKey.find(key);
        return found == _slotByKey.end() ? nullptr : &_entries[found->second].second;
    }

    V& Present(const K& key) const {
        V* value = Lookup(key);
        if (!value) {
            throw KeyNotFoundError("The given key was not present in the dictionary.");
        }
        return *value;
    }

    V& Insert(const K& key, V value) {
        const std::size_t slot = _entries.Emplace(key, std::move(value));
        _slotByKey.emplace(key, slot);
        return _entries[slot].second;
    }

    SlotList<value_type> _entries;
    std::unordered_map<K, std::size_t, KeyHash<K>, KeyEqual<K>> _slotByKey;
};

}
