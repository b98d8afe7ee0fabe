/*
 * Appends items to containers of different kinds through one private `Add`, which adapts to what
 * the target offers. The source must not be the target itself, since growing a vector while
 * walking it invalidates the iterators.
 */
#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

/// Operations on lists and sets alike.
class ICollectionExtensions {
public:
    template <class Target, class Source>
    static void AddRange(Target& target, const Source& source) {
        for (const auto& item : source) {
            Add(target, item);
        }
    }

    /// Adds those that the target does not hold at that moment.
    template <class Target, class Source>
    static void AddRangeUnique(Target& target, const Source& source) {
        using Item = typename Target::value_type;
        for (const auto& item : source) {
            // The target is searched again for each item, so repeats within the source are caught
            // too: adding 2, 2, 1 to a list of 1 gives 1, 2. The cost grows with the product of
            // both sizes.
            if (std::none_of(target.begin(), target.end(),
                             [&](const Item& held) { return KeyEqual<Item>{}(held, item); })) {
                Add(target, item);
            }
        }
    }

private:
    template <class Target, class T>
    static void Add(Target& target, const T& item) {
        // Chosen at compile time: the container's own `Add` if it has one, else a standard
        // `insert` at the end.
        if constexpr (requires { target.Add(item); }) {
            target.Add(item);
        } else {
            target.insert(target.end(), item);
        }
    }
};

}
