/*
 * Keeps a bounded list whose items are added through `TryAdd`, which ignores what does not fit
 * and, in unique mode, what is already held. Each real change raises the version that the
 * iterators watch, so a walk fails at its next step after one.
 */
#pragma once

#include "Core/Containers/CheckedIterator.h"

namespace Kestrane::Core::Runtime::inline Containers {

/// Collects at most a given number of items, in the order they come, and if asked to, each only once.
template <class TItem>
class FixedSizeContainer {
public:
    using value_type = TItem;

    explicit FixedSizeContainer(int size, bool uniqueItems = false) : _size(size), _containsUniqueItems(uniqueItems) {
        if (size < 0 && !uniqueItems) {
            throw ArgumentOutOfRangeError("size");
        }
    }

    int Count() const { return static_cast<int>(_collection.size()); }
    int Size() const { return _size; }
    bool IsFilled() const { return Count() >= _size; }
    bool ContainsUniqueItems() const { return _containsUniqueItems; }
    CheckedIterator<TItem> begin() const { return {_collection.data(), _version}; }
    CheckedIterator<TItem> end() const { return {_collection.data() + _collection.size(), _version}; }

    /// Returns whether there is room left, not whether the item went in.
    bool TryAdd(const TItem& item) {
        // A refused item leaves the version alone, so a walk in progress can go on. The duplicate
        // search is linear and runs only in unique mode.
        if (!IsFilled() && !(_containsUniqueItems && Contains(item))) {
            ++_version;
            _collection.push_back(item);
        }
        // With a size of 2, the first item returns true and the second returns false, although
        // both went in. A refused duplicate still returns true while there is room.
        return !IsFilled();
    }

    template <std::ranges::range Range>
    requires(!std::is_convertible_v<Range, TItem>) bool TryAdd(const Range& items) {
        for (const auto& item : items) {
            // False means full, so the rest of the range is not read. Duplicates do not end the
            // loop while there is room.
            if (!TryAdd(item)) {
                break;
            }
        }
        return !IsFilled();
    }

    void Clear() {
        ++_version;
        _collection.clear();
    }

    template <class Predicate>
    void RemoveWhere(Predicate predicate) {
        // The version can rise after the erasure because it matters only if something was removed.
        if (std::erase_if(_collection, predicate) > 0) {
            ++_version;
        }
    }

    bool Contains(const TItem& item) const {
        return Contains([&](const TItem& held) { return KeyEqual<TItem>{}(held, item); });
    }

    template <std::predicate<const TItem&> Predicate>
    bool Contains(Predicate predicate) const {
        return std::ranges::any_of(_collection, predicate);
    }

private:
    std::vector<TItem> _collection;
    int _size;
    bool _containsUniqueItems;
    unsigned _version = 0;
};

}
