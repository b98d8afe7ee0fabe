#pragma once

#include "Core/Core.h"
#include "Match3/Chip/ChipMovementType.h"
#include "Match3/ChipTags/ChipTagsHashSet.h"
#include "Match3/Levels/ILevelComponentSynchronizable.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTagContainer;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class Impact;
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline ChipFalling {

/// An exit: it collects the chips of certain kinds that come to rest in its cell.
class ChipFallingTarget final : public BaseBehaviour,
                                public virtual ILevelComponentSynchronizable,
                                public virtual IInjectable {
public:
    static void Describe(Type<ChipFallingTarget>& type);

    void InjectDependencies(DependencyContainer& container) override;

    std::string UniqueName() const override { return "ChipWayout"; }
    int Order() const override { return 0; }
    void Sync(State& state) override;
    void OnBuildingLevelSynchronized() override;
    void OnLevelBuilt() override {}

    /// Empty if the layout put it where there is no cell; then it does nothing.
    Ref<CellComponent> Cell();
    bool IsAcceptableChip(Ref<ChipComponent> chip) const;

private:
    void Start() override;
    void OnMovementFinished(Ref<CellComponent> cell, ChipMovementType type);
    void OnChipChangedSilently(Ref<CellComponent> cell, Ref<ChipComponent> previous);

    std::shared_ptr<ImpactType> _impactType;

    Vector2Int _containingCellGridPosition;
    ChipTagsHashSet _chips;

    std::shared_ptr<ChipTagContainer> _chipTagContainer;
    Ref<GridSystem> _gridSystem;
    Ref<CellComponent> _cell;
    /// For a chip that was put here on trial. It is there to be weighed, and is never performed.
    std::shared_ptr<Impact> _silentlyScheduledImpact;
};

}
