/*
 * Pairs a weight with the set of criteria that currently carry it, from the first apply to the
 * revert that empties the set.
 */
#pragma once

#include "Core/Core.h"
#include "Engine/Collections/OrderedSet.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline MoveWeight {
class DefaultChipMoveWeightCriterion;
}

namespace Kestrane::Match3::Runtime::inline MoveWeight {

/// Makes chosen chips weigh more, each once, until it takes that back.
class SourceChipsMoveWeightModifier final : public BaseBehaviour {
public:
    static void Describe(Type<SourceChipsMoveWeightModifier>& type);

    void ApplyAdditionalWeight(Ref<ChipComponent> chip);
    void RevertAll();

private:
    // Has to stay the same between applying and reverting, since the revert subtracts the value it
    // finds then.
    float _additionalWeight = 0;
    OrderedSet<Ref<DefaultChipMoveWeightCriterion>> _touchedCriteria;
};

}
