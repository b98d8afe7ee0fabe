/*
 * Turns moves made into a counter that climbs towards the level's limit; the moves left are the
 * limit minus that counter. The asset creates the running instance, injection fills its
 * references, and only then can Init() subscribe to the move system and the moves item. Both event
 * handlers end in SetCounter(): a successful move raises the counter, while moves landing in the
 * inventory lower it. The concrete kind adds a bonus counter and decides what a change means for
 * the level.
 */
#include "Match3/Requirements/MovesRequirement.h"

#include "Core/Debug/CheatPanel.h"
#include "Core/Debug/CheatPanelCategory.h"
#include "Engine/DebugGui/Gui.h"
#include "Engine/DebugGui/GuiSkin.h"
#include "Match3/LevelCompletion/LevelFailureSystem.h"
#include "Match3/Moves/MovesSystem.h"
#include "Match3/Requirements/BonusCounters/MovesRequirementBonusCounter.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(MovesLimitationBase);
KESTRANE_TYPE(MovesLimitationBase::Instance, CountedRequirement::Instance);
KESTRANE_TYPE(MovesRequirement, MovesLimitationBase);
KESTRANE_TYPE(MovesRequirement::Instance, MovesLimitationBase::Instance, IBonusCounterProvider);

void MovesLimitationBase::Describe(Type<MovesLimitationBase>& type) {
    type.Is<CountedRequirement>()
        .Field("_requiredTurns", &MovesLimitationBase::_requiredTurns)
        .Field("_rewardBonusPrice", &MovesLimitationBase::_rewardBonusPrice)
        .Field("_category", &MovesLimitationBase::_category);
}

void MovesLimitationBase::OnAfterDeserialize() {
    // A limit of 1 passes; 0 or a negative number stops the load with an error that names the
    // field.
    if (_requiredTurns < 1) {
        throw FormatError(fmt::format("_requiredTurns: a level needs at least 1 move, not {}", _requiredTurns));
    }
}

std::shared_ptr<Requirement::Instance> MovesLimitationBase::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

// The base is constructed before the member, so it takes its copy of the pointer before the move
// empties the parameter.
MovesLimitationBase::Instance::Instance(std::shared_ptr<MovesLimitationBase> requirement)
    : CountedRequirement::Instance(requirement), _requirement(std::move(requirement)) {}

void MovesLimitationBase::Instance::InjectDependenciesInternal(DependencyContainer& container) {
    _levelFailureSystem = container.Resolve<LevelFailureSystem>();
    _movesSystem = container.Resolve<MovesSystem>();
    _movesItem = container.Resolve<CountedItem>("Moves");
    _cheats = container.Resolve<CheatPanel>();
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
}

void MovesLimitationBase::Instance::Init() {
    CountedRequirement::Instance::Init();
    _movesItemInstance = _countedItemInstanceContainer->GetInstance(_movesItem);
    _movesSystem->MoveSucceed += {this, &Instance::OnMoveSucceed};
    _movesItemInstance->CountChanged += {this, &Instance::OnMovesItemValueChanged};
    _cheats->AddDrawer(_requirement->GetCheatPanelCategory(), {this, &Instance::DrawCheatGUI});
}

void MovesLimitationBase::Instance::Dispose() {
    CountedRequirement::Instance::Dispose();
    // Clearing the member while taking its value lets a second Dispose() skip this step; the panel
    // below is handled the same way.
    if (const auto item = std::exchange(_movesItemInstance, nullptr)) {
        item->CountChanged -= {this, &Instance::OnMovesItemValueChanged};
    }
    if (const Ref<CheatPanel> cheats = std::exchange(_cheats, nullptr)) {
        // Category and handler must match those given to AddDrawer() in Init().
        cheats->RemoveDrawer(_requirement->GetCheatPanelCategory(), {this, &Instance::DrawCheatGUI});
    }
}

// GetHelper() reaches this through FindHelper(), so asking a limit of moves for its helper throws
// and does not return an empty one, even if the asset has a default prefab.
Ref<RequirementHelper> MovesLimitationBase::Instance::FindHelperChild() {
    throw NotSupportedError("A limit of moves has no helper.");
}

void MovesLimitationBase::Instance::OnMoveSucceed() {
    SetCounter(Counter() + 1);
}

// Converts the whole stack into moves for this level. With a limit of 10, a counter of 8 and 5
// moves arriving, the counter is set to 3 and the moves left go from 2 to 7. The counter drops
// only if the spending succeeds, so the same moves can't be both kept and played. A count of 0 has
// nothing to convert and is ignored.
void MovesLimitationBase::Instance::OnMovesItemValueChanged(int current, int /*previous*/) {
    if (current > 0 && _movesItemInstance->TrySpend(current)) {
        SetCounter(Counter() - current);
    }
}

void MovesLimitationBase::Instance::DrawCheatGUI(const Rect& /*area*/, const GuiSkin& /*skin*/) {
    if (Gui::Button("Spend all moves")) {
        // A counter equal to the limit leaves 0 moves.
        SetCounter(RequiredCount());
        _cheats->Hide();
        _levelFailureSystem->LevelStartedImmediately();
    }
}

// Here Instance names this class's own nested type. Without the override the base would build its
// plain instance, which has no bonus counter.
std::shared_ptr<Requirement::Instance> MovesRequirement::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

Ref<IBonusCounter> MovesRequirement::Instance::BonusCounter() {
    // Built on first request and then reused. It is given a reference to this instance, so it must
    // not be used after the instance is gone.
    if (!_bonusCounter) {
        _bonusCounter = std::make_shared<MovesRequirementBonusCounter>(*this, Limitation().RewardBonusPrice());
    }
    return _bonusCounter;
}

void MovesRequirement::Instance::Dispose() {
    MovesLimitationBase::Instance::Dispose();
    if (_bonusCounter) {
        _bonusCounter->Dispose();
    }
}

// Failure is tested first, so a change that leaves the limit reached, or about to be, is
// LevelFailed whatever the sign of diff. Otherwise 0 and below count as Refilled.
Requirement::ModificationType MovesRequirement::Instance::CalculateModificationType(int diff) const {
    if (IsReachingOrReached()) {
        return ModificationType::LevelFailed;
    }
    return diff <= 0 ? ModificationType::Refilled : ModificationType::Changed;
}

}
