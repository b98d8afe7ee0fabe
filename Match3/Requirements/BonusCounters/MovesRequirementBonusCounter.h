/*
 * Turns the moves left into rewards, using its own copy of the number, which the requirement's
 * changes refresh and Consume lowers.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Requirements/BonusCounters/IBonusCounter.h"
#include "Match3/Requirements/MovesRequirement.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

/// One reward for every so many moves left.
class MovesRequirementBonusCounter final : public Object, public IBonusCounter, public virtual IDisposable {
public:
    MovesRequirementBonusCounter(MovesRequirement::Instance& requirement, int rewardPrice);

    // Rounds down: 7 moves at a price of 3 give 2 rewards.
    int RewardCount() const override { return _remainingMoves / _rewardPrice; }
    // Lowers only the copy held here. The requirement is not told, and its next change overwrites
    // the copy.
    void Consume() override { SetRemainingMoves(_remainingMoves - 1); }
    void Dispose() override;

private:
    void OnRequirementChanged(Requirement::ModificationType modification);
    void SetRemainingMoves(int moves);

    Ref<MovesRequirement::Instance> _requirement;
    int _rewardPrice;
    int _remainingMoves = 0;
};

}
