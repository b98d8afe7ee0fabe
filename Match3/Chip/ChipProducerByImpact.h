#pragma once

#include "Match3/ChipTags/ChipTag.h"

namespace Kestrane::Match3::Runtime::inline Requirements {
class RequirementHelper;
}

namespace Kestrane::Match3::Runtime::inline Chip {

/// Marks a chip that yields chips of a tag when it is hit, so that goals for that tag take an interest in it.
class ChipProducerByImpact final : public BaseBehaviour {
public:
    static void Describe(Type<ChipProducerByImpact>& type);

    const ChipTagPtr& ProducingChipTag() const { return _producingChipTag; }
    Ref<RequirementHelper> HelperPrefab() const { return _helperPrefab; }

private:
    ChipTagPtr _producingChipTag;
    Ref<RequirementHelper> _helperPrefab;
};

}
