/*
 * Reads a range from either content form and draws a value from it, with the engine's generator or
 * a supplied one.
 */
#include "Core/General/MinMaxRange.h"

#include "Engine/Randomness/Random.h"

namespace Kestrane::Core::Runtime::inline General {

void MinMaxRange::Describe(Type<MinMaxRange>& type) {
    type.Field("rangeStart", &MinMaxRange::rangeStart).Field("rangeEnd", &MinMaxRange::rangeEnd);
}

void MinMaxRange::Read(const ContentValue& content) {
    if (content.IsArray()) {
        const auto ends = content.As<Vector2>();
        *this = {ends.x, ends.y};
    } else {
        content.ReadFields(this, TypeOf<MinMaxRange>());
    }
}

float MinMaxRange::GetRandomValue(Ref<ICustomRandom> randomSource) const {
    constexpr float StepsPerUnit = 100;
    if (!randomSource) {
        return Random::Range(rangeStart, rangeEnd);
    }
    // The source draws whole numbers, so the range is scaled to hundredths: 0.5 to 2 becomes a
    // draw from 50 to 199, and 125 gives 1.25.
    const int steps =
        randomSource->Next(static_cast<int>(rangeStart * StepsPerUnit), static_cast<int>(rangeEnd * StepsPerUnit));
    return static_cast<float>(steps) / StepsPerUnit;
}

}
