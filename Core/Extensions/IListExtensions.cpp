/*
 * Produces a random order of list positions, optionally reusing a caller's index buffer.
 */
#include "Core/Extensions/IListExtensions.h"

namespace Kestrane::Core::Runtime::inline Extensions {

std::vector<int> IListExtensions::ShuffledIndices(std::size_t count, std::vector<int>* indexerCache,
                                                  const Ref<ICustomRandom>& randomSource) {
    std::vector<int> fresh(count);
    std::iota(fresh.begin(), fresh.end(), 0);
    // A cache is shuffled in place from the order it already has and is not refilled, so it must
    // hold 0 to count - 1 beforehand; only its size is checked. The caller gets a copy.
    std::vector<int>& indices = indexerCache ? *indexerCache : fresh;
    if (indices.size() != count) {
        throw ArgumentError("Passed indexerCache size is not equal to the list", "indexerCache");
    }
    RandomShuffle(indices, randomSource);
    return indices;
}

}
