#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline MoveWeight {

/// One term in the worth of a move.
class IWeightCriterion {
public:
    virtual ~IWeightCriterion() = default;

    virtual float CalculateWeight() = 0;
};

class IWeightCalculator {
public:
    virtual ~IWeightCalculator() = default;

    virtual float Calculate(const std::vector<Ref<IWeightCriterion>>& criteria) const = 0;
};

}
