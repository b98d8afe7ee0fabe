/*
 * Holds the data that chips of one kind share, read-only through its getters. A chip reads the
 * weights and the helper from here each time, but copies the impact types and tags into sets of
 * its own.
 */
#pragma once

#include "Match3/ChipTags/ChipTagSet.h"
#include "Match3/Impacting/ImpactTypeHashSet.h"

namespace Kestrane::Match3::Runtime::inline Requirements {
class RequirementHelper;
}

namespace Kestrane::Match3::Runtime::inline Chip {

/// What the chips of one kind share.
class ChipComponentSettings final : public BaseScriptableObject {
public:
    static void Describe(Type<ChipComponentSettings>& type);

    // Returned by reference, so it must not outlive the settings.
    const ImpactTypeHashSet& ImpactTypes() const { return _impactTypes; }
    float BaseMoveWeight() const { return _baseMoveWeight; }
    float RequiredMoveWeight() const { return _requiredMoveWeight; }
    Ref<RequirementHelper> Helper() const { return _helper; }
    const ChipTagSet& GetChipTagSet() const { return _chipTagSet; }

private:
    ImpactTypeHashSet _impactTypes;
    float _baseMoveWeight = 1;
    float _requiredMoveWeight = 1000;
    Ref<RequirementHelper> _helper;
    ChipTagSet _chipTagSet;
};

}
