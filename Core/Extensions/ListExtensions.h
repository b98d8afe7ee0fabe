/*
 * Adds to lists a lookup that tolerates an index past the end, removal by equality, and growth
 * ahead of bulk adding, which the unique add uses before it hands over to `ICollectionExtensions`.
 */
#pragma once

#include "Core/Extensions/ICollectionExtensions.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class ListExtensions {
public:
    /// The default value past the end; a negative index throws.
    template <class List>
    static typename List::value_type GetElementAtOrDefault(const List& list, int index) {
        if (index < 0) {
            throw ArgumentOutOfRangeError("index");
        }
        return index < std::ssize(list) ? list[index] : typename List::value_type{};
    }

    /// Returns how many were removed.
    template <class T>
    static int RemoveAllEqual(std::vector<T>& self, std::type_identity_t<T> value) {
        // The value was taken as a copy, so it may come from this very vector while erasing moves
        // the elements.
        return static_cast<int>(std::erase_if(self, [&](const T& item) { return KeyEqual<T>{}(item, value); }));
    }

    template <class T>
    static void EnsureCapacity(std::vector<T>& self, int minCapacity) {
        constexpr std::size_t FirstCapacity = 4;
        if (std::ssize(self) < minCapacity) {
            // Reserves at least twice the present size, so that a run of small requests does not
            // reallocate each time: 10 elements and a request for 12 reserve 20.
            self.reserve(std::max<std::size_t>(minCapacity, self.empty() ? FirstCapacity : 2 * self.size()));
        }
    }

    template <class T>
    static void AddFromListUnique(std::vector<T>& target, const std::vector<T>& source) {
        // Enough for the case where the source holds no duplicates.
        EnsureCapacity(target, static_cast<int>(target.size() + source.size()));
        ICollectionExtensions::AddRangeUnique(target, source);
    }
};

}
