/*
 * Marks the chips that count for a consumption goal with an impact controller, and builds the
 * goal's helper from templates found on the board. A chip is checked when it is generated and
 * again at each change of its tags until it is disposed of, with SubscribeOnChip choosing the kind
 * of controller. For the helper, the board is searched once for a wanted chip with a template and
 * once for a producer of wanted chips, and the results go into one composite.
 */
#include "Match3/Requirements/ChipConsumption/ChipConsumptionRequirement.h"

#include "Core/Notifiers/DisposeNotifier.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipProducerByImpact.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Requirements/GoalImpactControllers.h"
#include "Match3/Requirements/RequirementHelpers/CompositeRequirementHelper.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(ChipConsumptionRequirement, ChipRequirement);
KESTRANE_TYPE(ChipConsumptionRequirement::Instance, ChipRequirement::Instance);
KESTRANE_TYPE(ChipConsumptionGoal, ChipConsumptionRequirement);
KESTRANE_TYPE(ChipConsumptionGoal::Instance, ChipConsumptionRequirement::Instance);
KESTRANE_TYPE(ChipConsumptionGoalWithoutFly, ChipConsumptionRequirement);
KESTRANE_TYPE(ChipConsumptionGoalWithoutFly::Instance, ChipConsumptionRequirement::Instance);

std::shared_ptr<Requirement::Instance> ChipConsumptionRequirement::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

// The body matches the base version, but Instance names a different nested class here, so without
// this override the goal would get the base kind of instance.
std::shared_ptr<Requirement::Instance> ChipConsumptionGoal::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

std::shared_ptr<Requirement::Instance> ChipConsumptionGoalWithoutFly::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

ChipConsumptionRequirement::Instance::Instance(std::shared_ptr<ChipConsumptionRequirement> requirement)
    : ChipRequirement::Instance(std::move(requirement), 1) {}

Ref<RequirementHelper> ChipConsumptionRequirement::Instance::TryGetHelperPrefab(Ref<ChipComponent> chip) const {
    return IsRequirementChip(chip) ? chip->Helper() : nullptr;
}

Ref<RequirementHelper> ChipConsumptionRequirement::Instance::TryGetChipProducerHelperPrefab(
    Ref<ChipComponent> chip) const {
    // A chip that produces nothing lacks this component, and then there is no template to offer.
    const Ref<ChipProducerByImpact> producer = chip->GetComponent<ChipProducerByImpact>();
    // The tag compared is that of the chip produced, not of the producer, so a producer can supply
    // a helper without being a wanted chip itself.
    return producer && producer->ProducingChipTag() == RequiredChipTag() ? producer->HelperPrefab() : nullptr;
}

Ref<RequirementHelper> ChipConsumptionRequirement::Instance::FindHelperOnGrid(
    const HelperLookUpDelegate& lookup) const {
    for (const Ref<CellComponent>& cell : _grid->Cells()) {
        // Empty cells are passed over before the lookup, since the producer lookup uses the chip
        // without a check.
        if (const Ref<RequirementHelper> helper = cell->IsEmpty() ? nullptr : lookup(cell->Chip())) {
            return helper;
        }
    }
    return nullptr;
}

// Brings the chip's mark in line with its present tags and the state of the goal, so it can be
// called repeatedly on the same chip. The controller type must be the same on each call for a
// goal, or the mark set earlier would not be found for removal.
template <class Controller>
void ChipConsumptionRequirement::Instance::MarkIfWanted(Ref<ChipComponent> chip) {
    // A goal that is already reaching wants no more chips, so even a chip with the right tag goes
    // to the other branch.
    if (IsRequirementChip(chip) && !IsReachingOrReached()) {
        BaseGoalChipConsumingImpactController::Obtain<Controller>(*chip, GetInstantiator())->AddRequirement(this);
    } else if (const auto controller = BaseGoalChipConsumingImpactController::Find<Controller>(*chip)) {
        // Takes off only this goal's requirement and leaves the controller on the chip. A chip
        // that was not marked has no controller to find, and nothing happens.
        controller->RemoveRequirement(this);
    }
}

void ChipConsumptionRequirement::Instance::SubscribeOnChip(Ref<ChipComponent> chip) {
    MarkIfWanted<ConsumptionRequirementImpactController>(chip);
}

// Uses its own controller type for both marking and unmarking, which is the whole difference from
// the base goal.
void ChipConsumptionGoalWithoutFly::Instance::SubscribeOnChip(Ref<ChipComponent> chip) {
    MarkIfWanted<ConsumptionWithoutFlyRequirementImpactController>(chip);
}

void ChipConsumptionRequirement::Instance::InjectDependenciesInternal(DependencyContainer& container) {
    ChipRequirement::Instance::InjectDependenciesInternal(container);
    _grid = container.Resolve<GridSystem>();
}

void ChipConsumptionRequirement::Instance::OnChipGenerated(Ref<ChipComponent> chip, GenerationSource /*source*/) {
    // The chip may already carry the wanted tag, and the event below reports only later changes.
    SubscribeOnChip(chip);
    // A pointer to a virtual method still calls the override, so a derived goal's own version runs
    // on tag changes too.
    chip->TagsSetChanged += {this, &Instance::SubscribeOnChip};
    // The chip is captured because the notifier hands over only a game object.
    chip->GetDisposeNotifier()->Disposing +=
        {this, [this, chip](Ref<GameObject> /*chipObject*/) {
             if (const auto controller =
                     BaseGoalChipConsumingImpactController::Find<ConsumptionRequirementImpactController>(*chip)) {
                 chip->RemoveImpactController(controller);
             }
             // Ends the watch on the tags with the chip, matching the subscription made above.
             chip->TagsSetChanged -= {this, &Instance::SubscribeOnChip};
         }};
}

Ref<RequirementHelper> ChipConsumptionRequirement::Instance::FindHelperChild() {
    std::vector<Ref<RequirementHelper>> helperPrefabs;
    // Each lookup is a search of its own, so at most two templates come out: the first from a
    // wanted chip, the second from a producer.
    for (const auto lookup : {&Instance::TryGetHelperPrefab, &Instance::TryGetChipProducerHelperPrefab}) {
        const Ref<RequirementHelper> found = FindHelperOnGrid({this, lookup});
        // A wanted chip and its producer may share one template, which is then to appear only once
        // in the composite.
        if (found && std::ranges::find(helperPrefabs, found) == helperPrefabs.end()) {
            helperPrefabs.push_back(found);
        }
    }
    // Leaves before the composite is created, so a board without a template gets no empty helper
    // object.
    if (helperPrefabs.empty()) {
        return nullptr;
    }
    // Made even for a single template, so the caller gets the same kind of helper in both cases.
    const auto composite = GetInstantiator().InstantiateComponentOnNewGameObject<CompositeRequirementHelper>();
    composite->Initialize(helperPrefabs);
    return composite;
}

}
