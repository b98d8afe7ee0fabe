/*
 * Turns weights into an index by drawing a number below their total and walking the running sum
 * until it passes the draw. The whole-number overload draws through `Range`, so a given source
 * decides the result.
 */
#include "Core/Utils/RandomUtils.h"

#include <numeric>

namespace Kestrane::Core::Runtime::inline Utils {

int RandomUtils::Range(int min, int max, const Ref<ICustomRandom>& randomSource) {
    return randomSource ? randomSource->Next(min, max) : Random::Range(min, max);
}

int RandomUtils::PickIndex(const std::vector<int>& weights, const Ref<ICustomRandom>& randomSource) {
    const auto total = static_cast<int>(std::accumulate(weights.begin(), weights.end(), std::int64_t{0}));
    const int drawn = Range(0, total, randomSource);
    const auto count = static_cast<int>(weights.size());
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
        // Weights {2, 0, 3} total 5: draws 0 and 1 give index 0, draws 2 to 4 give index 2. The
        // strict comparison keeps index 1 from being picked.
        if (drawn < sum) {
            return i;
        }
    }
    return Range(0, count, randomSource);
}

std::size_t RandomUtils::PickIndex(const std::vector<float>& weights) {
    if (weights.empty()) {
        throw ArgumentOutOfRangeError("pairs");
    }
    const float drawn = Random::Range(0.0F, std::accumulate(weights.begin(), weights.end(), 0.0F));
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (drawn < sum) {
            return i;
        }
    }
    // Reached when the draw is not below the final sum, as when all weights are 0.
    return Random::Range(0, static_cast<int>(weights.size()));
}

}
