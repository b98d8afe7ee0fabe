/*
 * Sums what hitting a chip is worth from its own weights, a settable extra and the goals still
 * open. Enabling collects those goals and subscribes to each; a goal that reports reaching is
 * unsubscribed and removed, and disabling releases the rest. The map therefore lists the goals
 * this object is subscribed to.
 */
#include "Match3/MoveWeight/DefaultChipMoveWeightCriterion.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline MoveWeight {

KESTRANE_TYPE(DefaultChipMoveWeightCriterion, BaseBehaviour, IWeightCriterion, IInjectable);

void DefaultChipMoveWeightCriterion::InjectDependencies(DependencyContainer& container) {
    _goalsSystem = container.Resolve<IGoalsSystem>();
}

void DefaultChipMoveWeightCriterion::Awake() {
    _chip = GetComponent<ChipComponent>();
}

void DefaultChipMoveWeightCriterion::OnEnable() {
    for (const std::shared_ptr<Requirement::Instance>& goal : _goalsSystem->Goals()) {
        // The map test prevents a second subscription to a goal that is already tracked.
        if (goal->IsReachingOrReached() || _goalHelpersMap.Contains(goal)) {
            continue;
        }
        goal->Reaching += {this, &DefaultChipMoveWeightCriterion::OnGoalReaching};
        _goalHelpersMap.Add(goal, goal->GetHelper());
    }
}

void DefaultChipMoveWeightCriterion::OnDisable() {
    for (const Ref<Requirement::Instance>& goal : _goalHelpersMap.Keys()) {
        if (goal) {
            goal->Reaching -= {this, &DefaultChipMoveWeightCriterion::OnGoalReaching};
        }
    }
    _goalHelpersMap.Clear();
}

void DefaultChipMoveWeightCriterion::OnGoalReaching(Requirement::Instance& goal) {
    goal.Reaching -= {this, &DefaultChipMoveWeightCriterion::OnGoalReaching};
    _goalHelpersMap.Remove(&goal);
}

float DefaultChipMoveWeightCriterion::CalculateWeight() {
    float weight = _chip->BaseMoveWeight() + _additionalWeight;
    const Ref<CellComponent> cell = _chip->Cell();
    // Goals are asked about a cell, so a chip without one gets only its base and additional
    // weight.
    if (!cell) {
        return weight;
    }
    for (const Ref<Requirement::Instance>& goal : _goalHelpersMap.Keys()) {
        if (!goal) {
            continue;
        }
        Ref<RequirementHelper>& helper = _goalHelpersMap.At(goal);
        // The reference points into the map, so a helper fetched again here is also stored for the
        // next call.
        if (!helper) {
            helper = goal->GetHelper();
        }
        if (helper && helper->IsCellToImpact(cell, nullptr)) {
            // With base 1, additional 0.5 and required 2, two goals that want the cell give 5.5.
            weight += _chip->RequiredMoveWeight();
        }
    }
    return weight;
}

}
