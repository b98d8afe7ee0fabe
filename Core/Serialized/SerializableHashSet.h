/*
 * Holds the same values twice, in an ordered set that decides what is new or present and in a
 * vector that mirrors it. Single additions and removals change both in step, while bulk operations
 * change the set and then rebuild the vector from it. Reading and copying empty both first and
 * refill them through UnionWith.
 */
#pragma once

#include "Engine/Collections/OrderedSet.h"
#include "Engine/Types/Type.h"

#include <algorithm>

namespace Kestrane::Core::Runtime::inline Serialized {

/// What every serializable set is, whatever it holds.
class DrawableSerializableHashSet {};

/// A set that content writes as a list, or as `{"_serializedValues": [...]}`; repeated values count once.
template <class T>
class SerializableHashSet : public DrawableSerializableHashSet {
public:
    using value_type = T;

    SerializableHashSet() = default;
    SerializableHashSet(std::initializer_list<T> values) { UnionWith(values); }

    int Count() const { return _valuesSet.Count(); }
    bool IsEmpty() const { return _valuesSet.IsEmpty(); }
    static constexpr bool IsReadOnly() { return false; }
    const OrderedSet<T>& ValuesSet() const { return _valuesSet; }
    const OrderedSet<T>& ReadOnlyCollection() const { return _valuesSet; }
    /// The same values in the order they were added.
    const std::vector<T>& ValuesList() const { return _valuesList; }
    auto begin() const { return _valuesSet.begin(); }
    auto end() const { return _valuesSet.end(); }

    bool Contains(const T& value) const {
        // Ten values are still searched in the list; from eleven on the set is asked. Both must
        // hold the same values, or the answer would change as the count crosses the limit.
        return Count() > MaxCountToSearch ? _valuesSet.Contains(value) : FindInList(value) != _valuesList.end();
    }

    /// Returns whether the value was new.
    bool Add(const T& value) {
        const bool isNew = _valuesSet.Add(value);
        if (isNew) {
            _valuesList.push_back(value);
        }
        return isNew;
    }

    /// Returns whether the value was present.
    bool Remove(T value) {
        // The parameter is a copy, so it is still usable for the list search below even if the
        // caller passed an element of this very set.
        const bool wasPresent = _valuesSet.Remove(value);
        if (wasPresent) {
            // The list mirrors the set, so a match exists here; erasing the end iterator would be
            // undefined.
            _valuesList.erase(FindInList(value));
        }
        return wasPresent;
    }

    void Clear() {
        _valuesSet.Clear();
        _valuesList.clear();
    }

    void CopyTo(std::span<T> array, int startIndex) const {
        // Checked before anything is written: with 5 slots and a startIndex of 3 there is room for
        // 2 values, so a set of 3 throws.
        if (startIndex < 0 || std::ssize(array) - startIndex < Count()) {
            throw ArgumentOutOfRangeError("startIndex");
        }
        std::copy(begin(), end(), array.begin() + startIndex);
    }

    void UnionWith(const auto& values) {
        _valuesSet.AddRange(values);
        RebuildList();
    }
    // SetOf copies the argument first, so this set's own ValuesSet() can be passed without being
    // changed while it is read.
    void ExceptWith(const auto& values) { KeepOnly(SetOf(values), false); }
    void IntersectWith(const auto& values) { KeepOnly(SetOf(values), true); }
    void SymmetricExceptWith(const auto& values) {
        // Toggles each distinct value: {1, 2, 3} with [3, 4] becomes {1, 2, 4}. Without SetOf, a
        // repeated 4 would be added and then removed again.
        for (const T& value : SetOf(values)) {
            if (!_valuesSet.Remove(value)) {
                _valuesSet.Add(value);
            }
        }
        RebuildList();
    }

    bool Overlaps(const auto& values) const { return CountShared(values) > 0; }
    // An empty set is a subset of anything, since 0 equals 0.
    bool IsSubsetOf(const auto& values) const { return CountShared(values) == Count(); }
    // Compares with the distinct count, so {1, 2} is a superset of [1, 1].
    bool IsSupersetOf(const auto& values) const { return CountShared(values) == SetOf(values).Count(); }
    bool IsProperSubsetOf(const auto& values) const { return IsSubsetOf(values) && !IsSupersetOf(values); }
    bool IsProperSupersetOf(const auto& values) const { return IsSupersetOf(values) && !IsSubsetOf(values); }
    bool SetEquals(const auto& values) const { return IsSubsetOf(values) && IsSupersetOf(values); }

    void Read(const ContentValue& content) {
        Clear();
        UnionWith((content.IsObject() ? content["_serializedValues"] : content).template As<std::vector<T>>());
    }

    void CopyFrom(const SerializableHashSet& other, const CloneMap& clones) {
        // The values are copied out before Clear, so copying a set from itself works. Copies that
        // turn out equal merge in UnionWith.
        std::vector<T> values;
        ValueCodec<std::vector<T>>::Copy(values, other._valuesSet.ToVector(), clones);
        Clear();
        UnionWith(values);
    }

private:
    /// Up to here, walking the list is quicker than hashing.
    static constexpr int MaxCountToSearch = 10;

    static OrderedSet<T> SetOf(const auto& values) {
        OrderedSet<T> set;
        set.AddRange(values);
        return set;
    }

    auto FindInList(const T& value) const {
        return std::ranges::find_if(_valuesList, [&](const T& present) { return KeyEqual<T>{}(present, value); });
    }

    int CountShared(const auto& values) const {
        // Removes the matches from a temporary set and uses how many went as the count; neither
        // operand changes. {1, 2} against [2, 2, 3] gives 1.
        return SetOf(values).RemoveWhere([this](const T& value) { return Contains(value); });
    }

    void KeepOnly(const OrderedSet<T>& others, bool isAmongOthers) {
        // Drops a value when its presence in others differs from the flag. For {1, 2, 3} and
        // others {2, 3, 4}, true leaves {2, 3} and false leaves {1}.
        _valuesSet.RemoveWhere([&](const T& value) { return others.Contains(value) != isAmongOthers; });
        RebuildList();
    }

    void RebuildList() { _valuesList = _valuesSet.ToVector(); }

    OrderedSet<T> _valuesSet;
    std::vector<T> _valuesList;
};

}
