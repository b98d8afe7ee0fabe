/*
 * Follows the remaining moves of a requirement and raises Changed when the number it holds becomes
 * a different one.
 */
#include "Match3/Requirements/BonusCounters/MovesRequirementBonusCounter.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

// The price is raised to at least 1 because RewardCount divides by it.
MovesRequirementBonusCounter::MovesRequirementBonusCounter(MovesRequirement::Instance& requirement, int rewardPrice)
    : _requirement(&requirement), _rewardPrice(std::max(1, rewardPrice)) {
    SetRemainingMoves(requirement.RemainingMoves());
    requirement.Changed += {this, &MovesRequirementBonusCounter::OnRequirementChanged};
}

void MovesRequirementBonusCounter::Dispose() {
    if (_requirement) {
        _requirement->Changed -= {this, &MovesRequirementBonusCounter::OnRequirementChanged};
    }
}

void MovesRequirementBonusCounter::OnRequirementChanged(Requirement::ModificationType /*modification*/) {
    SetRemainingMoves(_requirement->RemainingMoves());
}

void MovesRequirementBonusCounter::SetRemainingMoves(int moves) {
    // The exchange stores the new number and returns the old one, so storing 3 over 3 raises
    // nothing, and -1 is kept as 0.
    if (const int clamped = std::max(0, moves); std::exchange(_remainingMoves, clamped) != clamped) {
        Changed.Raise();
    }
}

}
