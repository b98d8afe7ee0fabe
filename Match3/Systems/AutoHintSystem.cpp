/*
 * Finds a hint after the board has come to rest and drops it when the board moves. Stabilization
 * and the unlocking of the activity control both lead to TryStartAnimation, which starts a delayed
 * search; destabilization, a change to a control state other than unlocked, and disposal lead to
 * StopAnimation. The held hint doubles as a guard: while there is one, found here or set from
 * outside, no new search begins.
 */
#include "Match3/Systems/AutoHintSystem.h"

#include "Core/GameControls/GameControlsSystem.h"
#include "Match3/Chain/ChipChainMatchPlayerAction.h"
#include "Match3/FieldStabilization/FieldStabilizationOrder.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Matching/Match.h"
#include "Match3/PlayerActions/BasePlayerAction.h"
#include "Match3/PlayerActions/PlayerActionCollector.h"

namespace Kestrane::Match3::Runtime::inline Systems {

KESTRANE_TYPE(AutoHintSystem);

AutoHintSystem::HintPlayerAction::HintPlayerAction(const std::shared_ptr<BaseChipPlayerAction>& action) {
    // A move of another kind still makes a hint, and so still blocks a new search.
    if (const auto chain = Cast<ChipChainMatchPlayerAction>(action)) {
        _match = chain->GetMatch();
    }
}

void AutoHintSystem::Describe(Type<AutoHintSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IDisposable>()
        .Field("_activityControl", &AutoHintSystem::_activityControl)
        .Field("_startDelay", &AutoHintSystem::_startDelay)
        .Field("_stabilizationOrder", &AutoHintSystem::_stabilizationOrder);
}

void AutoHintSystem::InjectDependencies(DependencyContainer& container) {
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _controlsSystem = container.Resolve<GameControlsSystem>();
    _playerActionCollection = container.Resolve<PlayerActionCollector>();
}

void AutoHintSystem::OverrideAndPlayMove(const std::shared_ptr<BaseChipPlayerAction>& action) {
    // Stops a pending search first, which could otherwise replace this move when its delay runs
    // out.
    StopAnimation();
    _hintPlayerAction.emplace(action);
}

void AutoHintSystem::OnEnable() {
    _fieldStabilizationSystem->FieldDestabilized += {this, &AutoHintSystem::StopAnimation};
    _fieldStabilizationSystem->AddStabilizationHandler({this, &AutoHintSystem::TryStartAnimation}, _stabilizationOrder);
    _controlsSystem->AddGameControlStateChangeHandler(_activityControl,
                                                      {this, &AutoHintSystem::OnActivityControlChanged});
}

void AutoHintSystem::OnDisable() {
    _fieldStabilizationSystem->FieldDestabilized -= {this, &AutoHintSystem::StopAnimation};
    _fieldStabilizationSystem->RemoveStabilizationHandler({this, &AutoHintSystem::TryStartAnimation});
    _controlsSystem->RemoveGameControlStateChangeHandler(_activityControl,
                                                         {this, &AutoHintSystem::OnActivityControlChanged});
}

void AutoHintSystem::OnActivityControlChanged(GameControl::State state) {
    if (state == GameControl::State::Unlocked) {
        TryStartAnimation();
    } else {
        StopAnimation();
    }
}

void AutoHintSystem::TryStartAnimation() {
    // The unlock and the stable event can both arrive for one rest, and only one search can be stopped.
    if (!_hintPlayerAction && !_search && IsActiveAndEnabled() && _fieldStabilizationSystem->IsFieldStable() &&
        _controlsSystem->GetControlState(_activityControl) == GameControl::State::Unlocked) {
        _search = StartRoutine(StartHintAnimation());
    }
}

Routine AutoHintSystem::StartHintAnimation() {
    // With a delay of 3, a board disturbed after 2 seconds cancels the routine, and the next rest
    // waits the full 3 again.
    if (_startDelay > 0) {
        co_await WaitForSeconds(_startDelay);
    }
    std::vector<std::shared_ptr<BaseChipPlayerAction>> found;
    // Collected after the delay, so the moves fit the board as it is now.
    _playerActionCollection->CollectPlayerActions(found);
    // On an empty list min_element would return the end iterator, which must not be dereferenced;
    // no hint is set then.
    if (!found.empty()) {
        // The comparer puts the preferred move lowest, and among equals the first one found wins.
        _hintPlayerAction.emplace(*std::ranges::min_element(found, PlayerActionComparer()));
    }
}

void AutoHintSystem::StopAnimation() {
    _search.Stop();
    _hintPlayerAction.reset();
}

}
