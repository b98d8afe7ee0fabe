#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTag;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// The questions that helpers ask about chips.
class RequirementUtils {
public:
    /// No impact type stands for any impact.
    static bool CanBeImpacted(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& impactType);
    static bool IsChipHasChipTag(const std::shared_ptr<ChipTag>& tag, Ref<ChipComponent> chip);
    static bool HasChipWithTag(Ref<CellComponent> cell, const std::shared_ptr<ChipTag>& tag,
                               const Delegate<bool(Ref<ChipComponent>)>& predicate = {});
    /// The cell's chip if it carries the tag.
    static Ref<ChipComponent> FindChip(Ref<CellComponent> cell, const std::shared_ptr<ChipTag>& tag);
};

}
