/*
 * Turns a set of block reasons into yes-or-no answers about a chip. HandleBlock changes the set
 * and raises an event on the inner system, which the component passes on to its own listeners only
 * while it is enabled. The questions read the set directly and do not depend on that; some also
 * ask the chip itself.
 */
#include "Match3/Chip/ChipStatusController.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Matching/MatchSystem.h"

namespace Kestrane::Match3::Runtime::inline Chip {

KESTRANE_TYPE(ChipStatusController);

void ChipStatusController::ChipBlockingSystem::HandleBlock(bool status, const std::shared_ptr<BlockReason>& reason) {
    if (status) {
        _blockReasons.Add(reason);
    } else {
        _blockReasons.Remove(reason);
    }
    // With A and then B added, true is raised once, at A; taking A out leaves one reason and
    // raises nothing, and taking B out raises false.
    if (_blockReasons.Count() == (status ? 1 : 0)) {
        BlockStatusChanged.Raise(status);
    }
}

void ChipStatusController::Describe(Type<ChipStatusController>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>().Field("_canFallBlockReason",
                                                           &ChipStatusController::_canFallBlockReason);
}

void ChipStatusController::InjectDependencies(DependencyContainer& container) {
    _matchSystem = container.Resolve<MatchSystem>();
}

void ChipStatusController::OnEnable() {
    _blockSystem.BlockStatusChanged += {this, &ChipStatusController::OnBlockStatusChanged};
}

void ChipStatusController::OnDisable() {
    _blockSystem.BlockStatusChanged -= {this, &ChipStatusController::OnBlockStatusChanged};
}

bool ChipStatusController::CanFall() const {
    return !IsBlocked() || !_blockSystem.BlockReasons().Contains(_canFallBlockReason);
}

bool ChipStatusController::CanBeMoved() const {
    return Chip().IsStable() && !IsBlocked();
}

bool ChipStatusController::CanBeImpacted(const std::shared_ptr<ImpactType>& type) const {
    return Chip().CanBeImpacted(type) && !IsBlocked();
}

// The match system's own reason may stand alone; a second reason beside it rules the match out.
bool ChipStatusController::CanBeMatched() const {
    const auto& reasons = _blockSystem.BlockReasons();
    return reasons.IsEmpty() || (reasons.Count() == 1 && reasons.Contains(_matchSystem->MatchBlockReason()));
}

// Needs a ChipComponent on the same object, which is looked up on first use and kept.
const ChipComponent& ChipStatusController::Chip() const {
    if (_innerChip.IsEmpty()) {
        _innerChip = GetComponent<ChipComponent>();
    }
    return *_innerChip;
}

}
