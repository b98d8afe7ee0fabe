/*
 * Turns the 32-bit draws of one shared Mersenne Twister into fractions, ranges and points. The
 * methods all advance the same generator, so after `Seed` the results depend on the order of
 * calls.
 */
#include "Engine/Randomness/Random.h"

#include "Engine/Base/Services.h"

#include <cmath>
#include <random>

namespace Kestrane::Engine {
namespace {

// Only the raw generator is used: the standard distributions differ between implementations.
struct RandomState {
    std::mt19937 generator{std::random_device{}()};
};

std::uint32_t DrawBits() {
    return static_cast<std::uint32_t>(Services::Get<RandomState>().generator());
}

}

void Random::Seed(std::uint32_t seed) {
    Services::Get<RandomState>().generator.seed(seed);
}

float Random::Value() {
    constexpr float Largest = 0xFFFFFF;
    // Keeps 24 bits, as many as a float holds exactly, so that 0 and 1 can both come up.
    return static_cast<float>(DrawBits() >> 8U) / Largest;
}

int Random::Range(int min, int max) {
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    // Scales the draw instead of taking a remainder: a span of 10 and the draw 0x80000000 give 5.
    // A `max` below `min` counts down, so 5 and 2 give 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(std::abs(span)) * DrawBits()) >> 32U);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        // Braces evaluate from left to right, which fixes that x is drawn before y.
        const Vector2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

}
