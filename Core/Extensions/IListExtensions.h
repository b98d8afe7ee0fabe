#pragma once

#include "Core/Utils/RandomUtils.h"

#include <numeric>

namespace Kestrane::Core::Runtime::inline Extensions {

/// Operations on anything with a size and an index. A bad index throws `ArgumentOutOfRangeError`.
class IListExtensions {
public:
    template <class List>
    using ListValueValidatorDelegate = Delegate<bool(const List&, int)>;

    template <class List, class T>
    static void Fill(List& array, const T& value) {
        std::fill(std::begin(array), std::end(array), value);
    }

    /// Up to but not including `toIdx`.
    template <class List, class T>
    static void Fill(List& array, const T& value, int fromIdx, int toIdx) {
        for (int i = fromIdx; i < toIdx; ++i) {
            *At(array, i) = value;
        }
    }

    /// A value goes after those that equal it.
    template <class List, class T, class Less = std::less<>>
    static void AddSorted(List& sortedArray, const T& value, Less less = {}) {
        sortedArray.insert(std::ranges::find_if(sortedArray, [&](const auto& item) { return less(value, item); }),
                           value);
    }

    template <class List>
    static void SwapElements(List& list, int index1, int index2) {
        std::iter_swap(At(list, index1), At(list, index2));
    }

    /// Moves the element at the lower of the two indices up to the higher, whichever is given first.
    template <class List>
    static void SwapElementTo(List& list, int elementIndex, int indexTo) {
        for (int i = std::min(elementIndex, indexTo); i < std::max(elementIndex, indexTo); ++i) {
            SwapElements(list, i, i + 1);
        }
    }

    /// One draw for each element, even the last: seeded boards depend on it.
    template <class List>
    static void RandomShuffle(List& list, Ref<ICustomRandom> randomSource = {}) {
        const auto count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i) {
            SwapElements(list, i, RandomUtils::Range(i, count, randomSource));
        }
    }

    /// Every element leaves its place.
    template <class List>
    static void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
            SwapElements(list, Random::Range(0, i), i);
        }
    }

    /// Gives the list's indices in random order, one for each call, and then nothing. The first call shuffles; the
    /// validator judges each index as it is reached. The list and the cache must outlive the walk.
    template <class List>
    static Delegate<std::optional<int>()> GetRandomIndexEnumerable(
        const List& list, std::type_identity_t<ListValueValidatorDelegate<List>> validator = {},
        std::vector<int>* indexerCache = nullptr, Ref<ICustomRandom> randomSource = {}) {
        std::optional<std::vector<int>> order;
        return [&list, validator, indexerCache, randomSource, order, next = std::size_t{0}]() mutable {
            if (!order) {
                order = ShuffledIndices(std::size(list), indexerCache, randomSource);
            }
            while (next < order->size()) {
                const int index = (*order)[next++];
                if (!validator || validator(list, index)) {
                    return std::optional(index);
                }
            }
            return std::optional<int>();
        };
    }

private:
    template <class List>
    static auto At(List& list, int index) {
        if (index < 0 || index >= std::ssize(list)) {
            throw ArgumentOutOfRangeError("index");
        }
        return std::begin(list) + index;
    }

    static std::vector<int> ShuffledIndices(std::size_t count, std::vector<int>* indexerCache,
                                            const Ref<ICustomRandom>& randomSource);
};

}
