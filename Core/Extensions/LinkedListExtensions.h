#pragma once

#include "Core/Utils/RandomUtils.h"

#include <list>

namespace Kestrane::Core::Runtime::inline Extensions {

class LinkedListExtensions {
public:
    /// The end for an index equal to the count, and the first node for a negative one.
    template <class T>
    static typename std::list<T>::iterator GetNodeByIndex(std::list<T>& list, int index) {
        if (index > std::ssize(list)) {
            throw IndexOutOfRangeError("The index is past the end of the list.");
        }
        return std::next(list.begin(), std::max(index, 0));
    }

    /// Relinks the nodes, so iterators follow their values.
    template <class T>
    static void SwapElements(std::list<T>& list, int index1, int index2) {
        if (index1 == index2) {
            return;
        }
        const auto afterHigher = GetNodeByIndex(list, std::max({index1, index2, 0}) + 1);
        const auto higher = std::prev(afterHigher);
        const auto lower = GetNodeByIndex(list, std::min(index1, index2));
        list.splice(lower, list, higher);
        list.splice(afterHigher, list, lower);
    }

    /// The same draws, and so the same order, as for an indexed list.
    template <class T>
    static void RandomShuffle(std::list<T>& list, Ref<ICustomRandom> randomSource = {}) {
        const auto count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            SwapElements(list, i, RandomUtils::Range(i, count, randomSource));
        }
    }
};

}
