/*
 * Scores a possible move by trying out its matches: it schedules their impacts, collects the
 * criteria of the cells whose chips then count as consumed, cancels the impacts and sums the
 * weights. A bonus tied to the chips that a consumption goal requires is added on top. Both parts
 * read the cached cells of the current zone, which are loaded on enabling and reloaded when the
 * zone changes. Until it is enabled, there are no cells and no goal to work with.
 */
#include "Match3/MoveWeight/MoveWeightCalculator.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Impacting/Impact.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/MoveWeight/DefaultChipMoveWeightCriterion.h"
#include "Match3/Requirements/ChipConsumption/ChipConsumptionRequirement.h"
#include "Match3/Requirements/IGoalsSystem.h"

namespace Kestrane::Match3::Runtime::inline MoveWeight {

KESTRANE_TYPE(MoveWeightCalculator);

void MoveWeightCalculator::Describe(Type<MoveWeightCalculator>& type) {
    type.Is<BaseBehaviour, IWeightCalculator, IInjectable>().Field(
        "_distanceToRequiredChipWeight", &MoveWeightCalculator::_distanceToRequiredChipWeight);
}

void MoveWeightCalculator::InjectDependencies(DependencyContainer& container) {
    _matchSystem = container.Resolve<MatchSystem>();
    _gridSystem = container.Resolve<GridSystem>();
    _gridZoneSystem = container.Resolve<GridZoneSystem>();
    _goalsSystem = container.Resolve<IGoalsSystem>();
}

void MoveWeightCalculator::OnEnable() {
    for (const std::shared_ptr<Requirement::Instance>& goal : _goalsSystem->Goals()) {
        if (const auto consumption = Cast<ChipConsumptionRequirement::Instance>(goal);
            consumption && !consumption->IsReachingOrReached()) {
            _consumptionGoal = consumption;
            consumption->Reaching += {this, &MoveWeightCalculator::OnGoalReaching};
            // Only the first open consumption goal is followed, and it alone decides the distance
            // bonus.
            break;
        }
    }
    _gridZoneSystem->ChangedZone += {this, &MoveWeightCalculator::OnZoneChanged};
    _cells = _gridSystem->CellsInCurrentZone();
}

void MoveWeightCalculator::OnDisable() {
    DropGoal();
    if (_gridZoneSystem) {
        _gridZoneSystem->ChangedZone -= {this, &MoveWeightCalculator::OnZoneChanged};
    }
}

void MoveWeightCalculator::OnZoneChanged() {
    _cells = _gridSystem->CellsInCurrentZone();
}

void MoveWeightCalculator::DropGoal() {
    // The member is emptied before unsubscribing, so a repeated call finds no goal and does
    // nothing.
    if (const Ref<ChipRequirement::Instance> goal = std::exchange(_consumptionGoal, nullptr)) {
        goal->Reaching -= {this, &MoveWeightCalculator::OnGoalReaching};
    }
}

// An empty list weighs 0. Entries are not checked, so callers must leave out null criteria.
float MoveWeightCalculator::Calculate(const std::vector<Ref<IWeightCriterion>>& criteria) const {
    float weight = 0;
    for (const Ref<IWeightCriterion>& criterion : criteria) {
        weight += criterion->CalculateWeight();
    }
    return weight;
}

float MoveWeightCalculator::CalculateMatchingMoveWeight(Ref<ChipComponent> source, Ref<ChipComponent> target,
                                                        const MatchPtr& sourceMatch,
                                                        const MatchPtr& targetMatch) const {
    // A chip may be listed twice, once as source or target and once through its match. That does
    // no harm, as the list serves only a tag test and a minimum.
    std::vector<Ref<ChipComponent>> matchChips{source, target};
    std::vector<std::shared_ptr<Impact>> impacts;
    for (const MatchPtr& match : {sourceMatch, targetMatch}) {
        if (match) {
            matchChips.insert(matchChips.end(), match->Chips().begin(), match->Chips().end());
            // These impacts must stay scheduled until the loop over the cells has read IsConsumed,
            // and each must then be cancelled, because this is only a trial.
            const auto scheduled = _matchSystem->ScheduleMatchImpact(*match);
            impacts.insert(impacts.end(), scheduled.begin(), scheduled.end());
        }
    }
    std::vector<Ref<IWeightCriterion>> criteria;
    for (const Ref<CellComponent>& cell : _cells) {
        const Ref<ChipComponent> chip = cell ? cell->Chip() : nullptr;
        if (!chip || !chip->IsConsumed()) {
            continue;
        }
        if (const Ref<DefaultChipMoveWeightCriterion> chipCriterion = chip->MoveWeightCriterion()) {
            criteria.emplace_back(chipCriterion);
        }
        // Despite its name, this yields the cell's own criteria, which are added even when the
        // chip has no criterion.
        criteria.insert(criteria.end(), cell->WeightCalculator().begin(), cell->WeightCalculator().end());
    }
    for (const std::shared_ptr<Impact>& impact : impacts) {
        impact->Cancel();
    }
    // The criteria are evaluated only now, after the cancelling, so they see the board without the
    // trial impacts.
    return Calculate(criteria) + CalculateDistanceBonus(matchChips);
}

float MoveWeightCalculator::CalculateDistanceBonus(const std::vector<Ref<ChipComponent>>& chips) const {
    if (!_consumptionGoal) {
        return 0;
    }
    const ChipTagPtr& requiredTag = _consumptionGoal->RequiredChipTag();
    // A move that already includes a required chip earns no distance bonus.
    if (std::ranges::any_of(chips,
                            [&](const Ref<ChipComponent>& chip) { return chip && chip->Tags()->Has(requiredTag); })) {
        return 0;
    }
    // Stays empty until a required chip is found in the zone, which tells "none there" apart from
    // a real distance.
    std::optional<float> minimalDistance;
    for (const Ref<CellComponent>& cell : _cells) {
        if (!cell || cell->IsEmpty() || !cell->Chip()->Tags()->Has(requiredTag)) {
            continue;
        }
        const Vector2 required = cell->GridPosition();
        minimalDistance = minimalDistance.value_or(std::numeric_limits<float>::infinity());
        for (const Ref<ChipComponent>& chip : chips) {
            if (chip && chip->Cell()) {
                const Vector2 position = chip->Cell()->GridPosition();
                // The minimum runs over all pairs: with a required chip at (3, 4) and move chips
                // at (0, 0) and (3, 2), the distances are 5 and 2, so 2 is kept.
                minimalDistance = std::min(*minimalDistance, glm::distance(required, position));
            }
        }
    }
    if (!minimalDistance) {
        return 0;
    }
    // Zero would mean that a move chip shares a cell with a required chip, although the tag test
    // above found none among the move chips. Throwing also keeps the division below from dividing
    // by zero.
    if (*minimalDistance == 0) {
        throw InvalidOperationError("Minimal distance is 0");
    }
    return _distanceToRequiredChipWeight / std::min(1.0F, *minimalDistance);
}

}
