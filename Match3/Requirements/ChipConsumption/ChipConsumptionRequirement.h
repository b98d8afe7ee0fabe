#pragma once

#include "Core/Core.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/Requirements/ChipRequirement.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class RequirementHelper;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// The goal of consuming a number of chips with one tag, each of which flies to the goal's view.
class ChipConsumptionRequirement : public ChipRequirement {
public:
    class Instance;

    std::shared_ptr<Requirement::Instance> CreateInstance(Instantiator& instantiator) override;
};

class ChipConsumptionRequirement::Instance : public ChipRequirement::Instance {
public:
    using HelperLookUpDelegate = Delegate<Ref<RequirementHelper>(Ref<ChipComponent>)>;

    explicit Instance(std::shared_ptr<ChipConsumptionRequirement> requirement);

    Ref<RequirementHelper> TryGetHelperPrefab(Ref<ChipComponent> chip) const;
    Ref<RequirementHelper> TryGetChipProducerHelperPrefab(Ref<ChipComponent> chip) const;
    /// The first template that `lookup` finds on a chip of the board.
    Ref<RequirementHelper> FindHelperOnGrid(const HelperLookUpDelegate& lookup) const;

protected:
    /// Decides whether the chip counts for this goal; asked again whenever its tags change.
    virtual void SubscribeOnChip(Ref<ChipComponent> chip);
    template <class Controller>
    void MarkIfWanted(Ref<ChipComponent> chip);

private:
    void InjectDependenciesInternal(DependencyContainer& container) override;
    void OnChipGenerated(Ref<ChipComponent> chip, GenerationSource source) override;
    Ref<RequirementHelper> FindHelperChild() override;

    Ref<GridSystem> _grid;
};

/// The usual goal of a level.
class ChipConsumptionGoal final : public ChipConsumptionRequirement {
public:
    class Instance final : public ChipConsumptionRequirement::Instance {
        using ChipConsumptionRequirement::Instance::Instance;
    };

    std::shared_ptr<Requirement::Instance> CreateInstance(Instantiator& instantiator) override;
};

/// Counts a chip the moment it is hit.
class ChipConsumptionGoalWithoutFly final : public ChipConsumptionRequirement {
public:
    class Instance final : public ChipConsumptionRequirement::Instance {
        using ChipConsumptionRequirement::Instance::Instance;

        void SubscribeOnChip(Ref<ChipComponent> chip) override;
    };

    std::shared_ptr<Requirement::Instance> CreateInstance(Instantiator& instantiator) override;
};

}
