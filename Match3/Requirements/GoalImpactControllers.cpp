/*
 * Turns the impact that consumes a chip into counts for the goals listed on its controller. For
 * each goal that still needs chips, the base announces the count with `OnConsuming` and leaves the
 * rest to `Deliver`. That either sends a projectile, which calls `OnConsume` when it lands, or
 * calls it at once.
 */
#include "Match3/Requirements/GoalImpactControllers.h"

#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Requirements/ChipConsumption/ChipTagToGameObjectFactory.h"
#include "Match3/Requirements/ChipConsumption/IRequirementProjectile.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

void BaseGoalChipConsumingImpactController::AddRequirement(Ref<ChipRequirement::Instance> goal) {
    // A goal listed twice would count the same chip twice.
    if (std::ranges::find(_requirements, goal) == _requirements.end()) {
        _requirements.push_back(goal);
    }
}

void BaseGoalChipConsumingImpactController::RemoveRequirement(Ref<ChipRequirement::Instance> goal) {
    std::erase(_requirements, goal);
}

void BaseGoalChipConsumingImpactController::InjectDependencies(DependencyContainer& container) {
    _goalChipConsumingImpactPriority = container.Resolve<ImpactPriority>("GoalChipConsumingImpactPriority");
    InjectDependenciesInternal(container);
}

void BaseGoalChipConsumingImpactController::OnImpact(Ref<ChipComponent> chip,
                                                     const std::shared_ptr<ImpactType>& /*type*/,
                                                     const InvocationHandle& impactEndHandle, bool& isModal) {
    OnImpactInternal(chip, impactEndHandle, isModal);
}

void BaseGoalChipConsumingImpactController::OnImpactInternal(Ref<ChipComponent> chip,
                                                             const InvocationHandle& impactEndHandle, bool& isModal) {
    // Walks a copy, because counting can run code that adds or removes goals on this controller.
    for (const Ref<ChipRequirement::Instance>& goal : std::vector(_requirements)) {
        // Chips still in flight count as well: with 10 required, 8 committed and 2 pending, the
        // goal takes no more.
        if (goal && chip->IsConsumed() && goal->IsEnabled() && !goal->IsReachingOrReached()) {
            // Must come before `Deliver`, which may call `OnConsume` straight away and needs the
            // held change to be there.
            goal->OnConsuming();
            // `Deliver` stands on the left so that it runs for every goal. The other way round, a
            // first goal that took the chip over would keep the second from being delivered, and
            // its announced change would stay pending.
            isModal = Deliver(chip, impactEndHandle, *goal) || isModal;
        }
    }
}

void GoalFlightImpactController::InjectDependenciesInternal(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _chipConsumptionFactory = container.Resolve<ChipTagToGameObjectFactory>("ChipConsumptionGoalFactory");
}

bool GoalFlightImpactController::Deliver(Ref<ChipComponent> chip, const InvocationHandle& impactEndHandle,
                                         ChipRequirement::Instance& goal) {
    const Ref<GameObject> projectile = Required(_chipConsumptionFactory).Create(goal.RequiredChipTag(), *_instantiator);
    if (!projectile) {
        // No projectile means no landing, so the change just announced is committed here and the
        // chip is not taken over.
        goal.OnConsume();
        return false;
    }
    // `OnConsume` may run inside this call, if the projectile finds nothing to fly or no target.
    projectile->GetComponent<IRequirementProjectile>()->Activate(chip, impactEndHandle, &goal,
                                                                 {&goal, &ChipRequirement::Instance::OnConsume});
    return true;
}

bool ConsumptionWithoutFlyRequirementImpactController::Deliver(Ref<ChipComponent> /*chip*/,
                                                               const InvocationHandle& /*impactEndHandle*/,
                                                               ChipRequirement::Instance& goal) {
    goal.OnConsume();
    return false;
}

}
