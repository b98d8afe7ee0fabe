#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/IImpactController.h"
#include "Match3/Requirements/ChipRequirement.h"

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactPriority;
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Requirements {
class ChipTagToGameObjectFactory;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// Sits on a chip that goals want, and counts the chip for them when it is consumed. All kinds have one priority, so a
/// chip holds at most one of them.
class BaseGoalChipConsumingImpactController : public Object,
                                              public virtual IImpactController,
                                              public virtual IInjectable {
public:
    template <class Controller>
    static Ref<Controller> Find(const ChipComponent& chip) {
        return chip.GetImpactControllerByType(TypeOf<Controller>()).template As<Controller>();
    }

    /// The chip's controller of that kind, which is made and offered to the chip if it has none.
    template <class Controller>
    static std::shared_ptr<Controller> Obtain(ChipComponent& chip, Instantiator& instantiator) {
        std::shared_ptr<Controller> controller = Find<Controller>(chip).Lock();
        if (!controller) {
            controller = instantiator.InstantiateObject<Controller>();
            chip.AddImpactController(controller);
        }
        return controller;
    }

    const std::vector<Ref<ChipRequirement::Instance>>& Requirements() const { return _requirements; }
    void AddRequirement(Ref<ChipRequirement::Instance> goal);
    void RemoveRequirement(Ref<ChipRequirement::Instance> goal);

    void InjectDependencies(DependencyContainer& container) final;
    std::shared_ptr<ImpactPriority> GetPriority() const override { return _goalChipConsumingImpactPriority; }
    void OnImpact(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& type,
                  const InvocationHandle& impactEndHandle, bool& isModal) final;
    void Cancel() override {}
    void ForceDestroy() override {}

protected:
    virtual void InjectDependenciesInternal(DependencyContainer& /*container*/) {}
    /// Sees to it that the goal's `OnConsume` is called, now or later. Returns whether it has taken the chip over.
    virtual bool Deliver(Ref<ChipComponent> chip, const InvocationHandle& impactEndHandle,
                         ChipRequirement::Instance& goal) = 0;

private:
    void OnImpactInternal(Ref<ChipComponent> chip, const InvocationHandle& impactEndHandle, bool& isModal);

    std::shared_ptr<ImpactPriority> _goalChipConsumingImpactPriority;
    std::vector<Ref<ChipRequirement::Instance>> _requirements;
};

/// Sends a projectile to the goal's view, and counts the chip when it lands; at once if its tag has no projectile.
class GoalFlightImpactController : public BaseGoalChipConsumingImpactController {
    void InjectDependenciesInternal(DependencyContainer& container) override;
    bool Deliver(Ref<ChipComponent> chip, const InvocationHandle& impactEndHandle,
                 ChipRequirement::Instance& goal) override;

    Ref<Instantiator> _instantiator;
    std::shared_ptr<ChipTagToGameObjectFactory> _chipConsumptionFactory;
};

class ConsumptionRequirementImpactController final : public GoalFlightImpactController {};

class ChipCleanupRequirementImpactController final : public GoalFlightImpactController {};

/// Counts the chip at once, and leaves it to pop as usual.
class ConsumptionWithoutFlyRequirementImpactController final : public BaseGoalChipConsumingImpactController {
    bool Deliver(Ref<ChipComponent> chip, const InvocationHandle& impactEndHandle,
                 ChipRequirement::Instance& goal) override;
};

}
