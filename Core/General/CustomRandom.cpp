/*
 * Fills a table of 55 numbers from the seed, then makes each draw by subtracting one entry from
 * another and storing the result back. All other draws are built on Next(), so the number of calls
 * to it is part of the sequence.
 */
#include "Core/General/CustomRandom.h"

#include "Engine/Randomness/Random.h"

namespace Kestrane::Core::Runtime::inline General {

namespace {

constexpr int GeneratorModulus = std::numeric_limits<int>::max();
constexpr int GeneratorSeedBase = 161803398;

/// The difference with 32-bit wrap-around, raised by the modulus if it is negative.
int ModularDifference(int a, int b) {
    // Subtracts as unsigned because signed overflow is undefined. For 5 and 9 the difference is
    // -4, which becomes 2147483643.
    const auto difference = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    return difference < 0 ? difference + GeneratorModulus : difference;
}

std::optional<int> ChooseSeed(const std::vector<int>& seeds) {
    if (seeds.empty()) {
        return std::nullopt;
    }
    // A single seed is taken without a draw from Random.
    return seeds.size() == 1 ? seeds.front() : seeds[Random::Range(0, static_cast<int>(seeds.size()))];
}

}

CustomRandom::CustomRandom(std::optional<int> seed) : _seed(seed ? *seed : Random::Range(0, GeneratorModulus)) {
    constexpr std::size_t Last = StateSize - 1;
    // The smallest int has no positive counterpart, so std::abs would overflow on it.
    int previous = GeneratorSeedBase - (_seed == std::numeric_limits<int>::min() ? GeneratorModulus : std::abs(_seed));
    int current = 1;
    _state[Last] = previous;
    for (std::size_t i = 1; i < Last; ++i) {
        // 21 and 55 share no factor, so this visits slots 1 to 54 once each: 21, 42, 8 and so on.
        _state[21 * i % Last] = current;
        previous = std::exchange(current, ModularDifference(previous, current));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 1; i <= Last; ++i) {
            // The partner lies 31 slots ahead and wraps round: 1 pairs with 32, and 25 with 1.
            _state[i] = ModularDifference(_state[i], _state[1 + (i + 30) % Last]);
        }
    }
}

CustomRandom::CustomRandom(const std::vector<int>& seeds) : CustomRandom(ChooseSeed(seeds)) {}

std::shared_ptr<ICustomRandom> CustomRandom::GetInstanceBySeed(std::optional<int> seed) const {
    return std::make_shared<CustomRandom>(seed);
}

int CustomRandom::Next() {
    // Both indices run from 1 to 55 and wrap to 1, keeping their distance.
    _inext = _inext % (StateSize - 1) + 1;
    _inextp = _inextp % (StateSize - 1) + 1;
    // The cap keeps NextDouble below 1.
    _state[_inext] = std::min(ModularDifference(_state[_inext], _state[_inextp]), GeneratorModulus - 1);
    return _state[_inext];
}

int CustomRandom::Next(int maxValue) {
    if (maxValue < 0) {
        throw ArgumentOutOfRangeError("maxValue");
    }
    return Next(0, maxValue);
}

int CustomRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw ArgumentOutOfRangeError("minValue");
    }
    const auto range = static_cast<double>(std::int64_t{maxValue} - minValue);
    double sample = 0;
    if (range <= GeneratorModulus) {
        sample = NextDouble();
    } else {
        // One draw has too few bits for such a range, so a second gives it a sign.
        const int magnitude = Next();
        // The sum runs from 0 to 4294967292, so the sample stays below 1.
        sample = ((Next() % 2 == 0 ? -magnitude : magnitude) + 2147483646.0) / 4294967293.0;
    }
    // Goes through 64 bits because the offset can exceed an int. For -5 to 5, a sample of 0.73
    // gives 7 and so 2.
    return static_cast<int>(static_cast<std::int64_t>(sample * range) + minValue);
}

double CustomRandom::NextDouble() {
    return Next() * (1.0 / GeneratorModulus);
}

void CustomRandom::NextBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer) {
        byte = static_cast<std::uint8_t>(Next());
    }
}

}
