#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/General/ICustomRandom.h"
#include "Engine/Randomness/Random.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// Weighted picks and shuffles. Without a source they draw from the run's general one.
class RandomUtils {
public:
    /// From `min` up to but not including `max`.
    static int Range(int min, int max, const Ref<ICustomRandom>& randomSource);

    /// A key, as likely as its weight says. It takes one draw; if all weights are 0, two, and any key may come.
    template <class T>
    static T RandomElement(const KeyValueList<T, int>& weights, Ref<ICustomRandom> randomSource = {}) {
        return weights.At(PickIndex(weights.Values(), randomSource)).first;
    }

    template <class T>
    static T RandomElement(const std::vector<std::pair<T, float>>& pairs) {
        std::vector<float> weights;
        weights.reserve(pairs.size());
        for (const auto& pair : pairs) {
            weights.push_back(pair.second);
        }
        return pairs[PickIndex(weights)].first;
    }

    template <class List>
    static void Shuffle(List& array) {
        for (int count = static_cast<int>(std::size(array)); count > 1; --count) {
            std::iter_swap(std::begin(array) + count - 1, std::begin(array) + Random::Range(0, count));
        }
    }

private:
    static int PickIndex(const std::vector<int>& weights, const Ref<ICustomRandom>& randomSource);
    static std::size_t PickIndex(const std::vector<float>& weights);
};

}
