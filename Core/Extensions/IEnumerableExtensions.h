/*
 * Runs an action on each item in order; an empty action is skipped instead of called.
 */
#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class IEnumerableExtensions {
public:
    template <class Range>
    static void ForEach(const Range& self, const Action<const typename Range::value_type&>& action) {
        if (action) {
            std::for_each(self.begin(), self.end(), action);
        }
    }
};

}
