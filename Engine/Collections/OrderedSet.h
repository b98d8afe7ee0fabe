#pragma once

#include "Engine/Base/Keys.h"
#include "Engine/Collections/SlotList.h"

#include <initializer_list>
#include <unordered_map>

namespace Kestrane::Engine {

/// A hash set that is walked in insertion order. A new value takes the place of the most recently removed one, if any.
template <class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename SlotList<T>::template Iterator<const T>;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) { AddRange(values); }

    int Count() const { return static_cast<int>(_slotByValue.size()); }
    bool IsEmpty() const { return _slotByValue.empty(); }
    bool Contains(const T& value) const { return _slotByValue.contains(value); }

    /// Returns whether the value was new.
    bool Add(const T& value) {
        const bool isNew = !Contains(value);
        if (isNew) {
            _slotByValue.emplace(value, _values.Emplace(value));
        }
        return isNew;
    }

    template <class Range>
    void AddRange(const Range& values) {
        for (const auto& value : values) {
            Add(value);
        }
    }

    /// Returns whether the value was present.
    bool Remove(const T& value) {
        const auto found = _slotByValue.find(value);
        if (found == _slotByValue.end()) {
            return false;
        }
        const std::size_t slot = found->second;
        _slotByValue.erase(found);
        _values.Free(slot);
        return true;
    }

    /// Returns how many were removed.
    template <class Predicate>
    int RemoveWhere(Predicate predicate) {
        const int before = Count();
        for (const T& value : *this) {
            if (predicate(value)) {
                Remove(value);
            }
        }
        return before - Count();
    }

    void Clear() {
        _slotByValue.clear();
        _values.Clear();
    }

    /// A copy, for a walk whose body may change the set.
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

    const_iterator begin() const { return {&_values, 0}; }
    const_iterator end() const { return {}; }
    std::size_t size() const { return _slotByValue.size(); }
    bool empty() const { return IsEmpty(); }

private:
    SlotList<T> _values;
    std::unordered_map<T, std::size_t, KeyHash<T>, KeyEqual<T>> _slotByValue;
};

}
