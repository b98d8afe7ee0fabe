/*
 * Stores pairs in a plain vector and searches it from the front, so lookups are linear and the
 * earliest of several equal keys answers. Key lookups end in `IndexOfKey`, which uses the list's
 * comparer if it has one. Changes go through `Change`, which raises the version that iterators
 * check, so a walk fails at its next step after a change. `Read` fills the list from content, and
 * `CopyFrom` fills it from another list through a clone map.
 */
#pragma once

#include "Core/Containers/CheckedIterator.h"

namespace Kestrane::Core::Runtime::inline Containers {

/// What every key-value list is, whatever it holds.
class DrawableKeyValueList {
protected:
    /// How messages write a key or a value.
    template <class T>
    static std::string ToText([[maybe_unused]] const T& value) {
        // The branches are chosen at compile time, so a type with no text form still compiles and
        // is shown by its type name. Null handles and null type pointers become empty text.
        if constexpr (std::is_enum_v<T>) {
            return EnumName(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_convertible_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, const TypeInfo*>) {
            return value ? value->Name() : "";
        } else if constexpr (ObjectHandle<T>::value) {
            const Object* object = ObjectHandle<T>::ToObject(value);
            return object ? object->ToString() : "";
        } else {
            return ShortTypeName(typeid(T));
        }
    }

    /// The keys and the values of either written form, or nothing if one of the two lists is absent.
    static std::optional<std::array<std::vector<ContentValue>, 2>> ReadColumns(const ContentValue& content);
    static void CheckPosition(int position, int end);
    [[noreturn]] static void ThrowKeyNotFound(const std::string& key);
};

/// The table that designers author: pairs in the order written, where keys may repeat and the first match wins.
/// Content writes `[[key, value], ...]`, or `{"_serializedKeys": [...], "_serializedValues": [...]}`.
template <class TKey, class TValue>
class KeyValueList : public DrawableKeyValueList {
public:
    using Pair = std::pair<TKey, TValue>;
    using value_type = Pair;
    using KeyComparer = bool (*)(const TKey&, const TKey&);

    KeyValueList() = default;
    KeyValueList(std::initializer_list<Pair> pairs) : _pairs(pairs) {}
    explicit KeyValueList(KeyComparer equalityComparer) : _equalityComparer(equalityComparer) {}
    /// A copy has the pairs but not the comparer.
    KeyValueList(const KeyValueList& other) : _pairs(other._pairs) {}
    // Declaring the copy operations suppresses the implicit moves, so moving a list copies its
    // pairs and drops the comparer as well. Assignment keeps the comparer that this list already
    // has.
    KeyValueList& operator=(const KeyValueList& other) {
        Change() = other._pairs;
        return *this;
    }

    int Count() const { return static_cast<int>(_pairs.size()); }
    bool IsEmpty() const { return _pairs.empty(); }
    CheckedIterator<Pair> begin() const { return {_pairs.data(), _version}; }
    CheckedIterator<Pair> end() const { return {_pairs.data() + _pairs.size(), _version}; }
    // Repeated keys are repeated here too, so position i in `Keys()` belongs to position i in
    // `Values()`.
    std::vector<TKey> Keys() const { return Column(&Pair::first); }
    std::vector<TValue> Values() const { return Column(&Pair::second); }

    // By key.

    bool ContainsKey(const TKey& key) const { return IndexOfKey(key) >= 0; }
    /// These throw `ArgumentOutOfRangeError` when the key is missing; `Set` never adds.
    const TValue& FindFirst(const TKey& key) const { return _pairs[IndexOfPresentKey(key)].second; }
    // The reference points into the list's storage, so it must not be kept across a change such as
    // `Add`, which may move the pairs.
    const TValue& operator[](const TKey& key) const { return FindFirst(key); }
    // Replaces the whole pair, key included. With a comparer that ignores case, setting "gold"
    // over a stored "Gold" leaves "gold" as the key. Later pairs with an equal key stay as they
    // are.
    void Set(const TKey& key, TValue value) { SetAt(IndexOfPresentKey(key), {key, std::move(value)}); }

    // Returns a copy, which stays valid when the list changes later.
    std::optional<TValue> TryGetValue(const TKey& key) const {
        const int index = IndexOfKey(key);
        return index < 0 ? std::nullopt : std::optional<TValue>(_pairs[index].second);
    }

    // A missing key and a stored default value look the same here; `TryGetValue` tells them apart.
    TValue FindFirstOrDefault(const TKey& key) const { return TryGetValue(key).value_or(TValue{}); }

    /// The values of every pair with this key.
    std::vector<TValue> Find(const TKey& key) const {
        std::vector<TValue> values;
        for (const Pair& pair : _pairs) {
            if (Equals(pair.first, key)) {
                values.push_back(pair.second);
            }
        }
        return values;
    }

    // Does not look for the key first. If it is already present, lookups by key go on finding the
    // earlier pair.
    void Add(TKey key, TValue value) { Change().emplace_back(std::move(key), std::move(value)); }
    /// Removes the first pair with this key.
    bool Remove(const TKey& key) { return RemoveFound(IndexOfKey(key)); }

    // The key is taken by value because it may come from this very list, whose pairs move during
    // the erasure. The version rises even if nothing matches.
    bool RemoveAll(TKey key) {
        return std::erase_if(Change(), [&](const Pair& pair) { return Equals(pair.first, key); }) > 0;
    }

    template <class Collection>
    void RemoveRange(const Collection& keys) {
        std::erase_if(Change(), [&](const Pair& pair) {
            return std::ranges::any_of(keys, [&](const TKey& key) { return KeyEqual<TKey>{}(pair.first, key); });
        });
    }

    // By position.

    const Pair& At(int position) const {
        CheckPosition(position, Count());
        return _pairs[position];
    }

    void SetAt(int position, Pair pair) {
        // Checked before `Change`, so a bad position leaves both the pairs and the version
        // untouched.
        CheckPosition(position, Count());
        Change()[position] = std::move(pair);
    }

    void Insert(int position, Pair pair) {
        // One past the last position is allowed and appends.
        CheckPosition(position, Count() + 1);
        Change().insert(_pairs.begin() + position, std::move(pair));
    }

    void RemoveAt(int position) {
        CheckPosition(position, Count());
        Change().erase(_pairs.begin() + position);
    }

    // By whole pair, where the comparer plays no part.

    int IndexOf(const Pair& wanted) const {
        // Key and value must both match, so a pair with the right key and another value is passed
        // over, and the search goes on to later pairs with that key.
        return IndexWhere([&](const Pair& pair) {
            return KeyEqual<TKey>{}(pair.first, wanted.first) && KeyEqual<TValue>{}(pair.second, wanted.second);
        });
    }

    bool Contains(const Pair& pair) const { return IndexOf(pair) >= 0; }
    bool ContainsValue(const TValue& value) const {
        return IndexWhere([&](const Pair& pair) { return KeyEqual<TValue>{}(pair.second, value); }) >= 0;
    }

    /// The first pair that passes, else an empty one.
    template <std::predicate<const Pair&> Predicate>
    Pair Find(Predicate predicate) const {
        const int index = IndexWhere(predicate);
        return index < 0 ? Pair{} : _pairs[index];
    }

    template <class Predicate>
    std::vector<Pair> FindAll(Predicate predicate) const {
        std::vector<Pair> found;
        std::ranges::copy_if(_pairs, std::back_inserter(found), predicate);
        return found;
    }

    void Add(Pair pair) { Change().push_back(std::move(pair)); }
    bool Remove(const Pair& pair) { return RemoveFound(IndexOf(pair)); }
    void Clear() { Change().clear(); }

    template <class Range>
    void AddRange(const Range& pairs) {
        for (const auto& [key, value] : pairs) {
            Add(key, value);
        }
    }

    void CopyTo(std::span<Pair> array, int startIndex) const {
        // The last valid start leaves room for every pair: 3 pairs into 5 places may start at 0, 1
        // or 2. If the array is smaller than the list, the end is zero or less and every start is
        // refused.
        CheckPosition(startIndex, static_cast<int>(array.size()) - Count() + 1);
        std::ranges::copy(_pairs, array.begin() + startIndex);
    }

    template <class Less>
    void Sort(Less less) {
        // Stability matters because the first match wins: pairs that `less` treats as equal keep
        // their order, so sorting by key does not change which of them a lookup finds.
        std::ranges::stable_sort(Change(), less);
    }

    void Read(const ContentValue& content) {
        const auto columns = ReadColumns(content);
        // Nothing to read means the current pairs stay; they are not cleared.
        if (!columns) {
            return;
        }
        const auto& [keys, values] = *columns;
        // Columns of unequal length are cut to the shorter one. With 3 keys and 2 values, the
        // count is 2, the message names `keys[2]`, and the first two pairs are still read. Only
        // the first unmatched entry is named, however many there are.
        const std::size_t count = std::min(keys.size(), values.size());
        if (count < values.size()) {
            Log::Error("[KeyValueList] Key for value '" + ToText(values[count].template As<TValue>()) + "' is lost.");
        } else if (count < keys.size()) {
            Log::Error("[KeyValueList] Value for key '" + ToText(keys[count].template As<TKey>()) + "' is lost.");
        }
        Clear();
        for (std::size_t i = 0; i < count; ++i) {
            TKey key = keys[i].template As<TKey>();
            Add(std::move(key), values[i].template As<TValue>());
        }
    }

    void CopyFrom(const KeyValueList& other, const CloneMap& clones) {
        // `other` must be a different list, since this one is emptied before the copying starts.
        // The comparer here is kept.
        Clear();
        for (const Pair& original : other._pairs) {
            // The pair is made empty in place and then filled by the codecs, so both types need a
            // default constructor. Adding directly to `_pairs` is enough because `Clear` has
            // already raised the version.
            Pair& pair = _pairs.emplace_back();
            ValueCodec<TKey>::Copy(pair.first, original.first, clones);
            ValueCodec<TValue>::Copy(pair.second, original.second, clones);
        }
    }

private:
    bool Equals(const TKey& a, const TKey& b) const {
        // Without a comparer, `KeyEqual` decides. A comparer affects only the operations that come
        // through here.
        return _equalityComparer ? _equalityComparer(a, b) : KeyEqual<TKey>{}(a, b);
    }

    template <class Predicate>
    int IndexWhere(Predicate predicate) const {
        for (int i = 0; i < Count(); ++i) {
            if (predicate(_pairs[i])) {
                return i;
            }
        }
        // -1 is the "not found" that the callers test for with `index < 0` or `>= 0`.
        return -1;
    }

    int IndexOfKey(const TKey& key) const {
        return IndexWhere([&](const Pair& pair) { return Equals(pair.first, key); });
    }

    int IndexOfPresentKey(const TKey& key) const {
        const int index = IndexOfKey(key);
        if (index < 0) {
            ThrowKeyNotFound(ToText(key));
        }
        return index;
    }

    bool RemoveFound(int index) {
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    // `member` selects the half of the pair to copy, so `Keys` and `Values` share one loop.
    template <class T>
    std::vector<T> Column(T Pair::*member) const {
        std::vector<T> column;
        column.reserve(_pairs.size());
        for (const Pair& pair : _pairs) {
            column.push_back(pair.*member);
        }
        return column;
    }

    // The one way to the pairs for code that alters them. A new mutating method should use it too,
    // or iterators would walk on over storage that may have moved.
    std::vector<Pair>& Change() {
        ++_version;
        return _pairs;
    }

    std::vector<Pair> _pairs;
    KeyComparer _equalityComparer = nullptr;
    unsigned _version = 0;
};

}
