/*
 * Plays the animation and particles of one end of a teleport when a chip goes through. Once
 * enabled, it waits for the end of the frame, then follows the chips of both cells: a change of
 * chip moves its subscription to the new chip's falling view, and that view's event starts the
 * playback. The map of watched cells records every subscription, so Unwatch can undo them all.
 */
#include "Match3/Teleportation/TeleportPresenter.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Skeletons/Skeleton.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipFallingPresenter.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Teleportation/Teleport.h"

namespace Kestrane::Match3::Runtime::inline Teleportation {

KESTRANE_TYPE(TeleportPresenter);

void TeleportPresenter::Describe(Type<TeleportPresenter>& type) {
    type.Is<CellContentAnimatee, IInitable, IDisposable>()
        .Field("_teleport", &TeleportPresenter::_teleport)
        .Field("_idleAnimationName", &TeleportPresenter::_idleAnimationName)
        .Field("_teleportAnimationName", &TeleportPresenter::_teleportAnimationName)
        .Field("_isReactingOnTeleportationOut", &TeleportPresenter::_isReactingOnTeleportationOut)
        .Field("_effectsContainer", &TeleportPresenter::_effectsContainer);
}

void TeleportPresenter::InjectDependencies(DependencyContainer& container) {
    // The base class has dependencies of its own, which this override would otherwise leave
    // unresolved.
    CellContentAnimatee::InjectDependencies(container);
    _gridSystem = container.Resolve<GridSystem>();
}

void TeleportPresenter::Init() {
    _animation = GetComponentInChildren<Skeleton>(Inactive::Include);
}

void TeleportPresenter::Dispose() {
    StopWatching();
    UnregisterFromGridAnimator();
    _effects.clear();
}

// Accepts null, which takes the view off the grid animator. A later call replaces the teleport,
// but the cells being watched change only with the next WatchAtEndOfFrame.
void TeleportPresenter::SetTeleport(Ref<BaseTeleport> teleport) {
    _teleport = teleport;
    // Mouth and exit alike are shown with the teleport's own cell, the source.
    if (teleport && _gridSystem) {
        RegisterToGridAnimator(_gridSystem->WorldToGrid(teleport->GetTransform()->Position()));
    } else {
        UnregisterFromGridAnimator();
    }
}

void TeleportPresenter::OnEnable() {
    _effects = _effectsContainer ? _effectsContainer->GetComponentsInChildren<ParticleSystem>(Inactive::Include)
                                 : std::vector<Ref<ParticleSystem>>();
    // A wait left over from an earlier enabling is dropped, so that only one routine sets up the
    // subscriptions.
    _pendingWatch.Stop();
    _pendingWatch = StartRoutine(WatchAtEndOfFrame());
}

Routine TeleportPresenter::WatchAtEndOfFrame() {
    // TeleportViewSelector creates the view before it calls SetTeleport, so the teleport may be
    // unknown when OnEnable runs. By the end of the frame it has been set.
    co_await EndOfFrame();
    Unwatch();
    if (!_teleport) {
        co_return;
    }
    for (const Ref<CellComponent>& cell : {_teleport->TargetCell(), _teleport->SourceCell()}) {
        // If both ends are the same cell, it is watched once; a second subscription would make
        // each change arrive twice.
        if (cell && !_watched.Contains(cell)) {
            _watched.Add(cell, nullptr);
            cell->ChipChanged += {this, &TeleportPresenter::OnChipChanged};
            // A chip that is there already may be the next to pass.
            WatchChipOf(cell);
        }
    }
}

void TeleportPresenter::StopWatching() {
    _pendingWatch.Stop();
    Unwatch();
}

void TeleportPresenter::Unwatch() {
    for (const auto& [cell, view] : _watched) {
        // A cell or a view may have been destroyed in the meantime, and its reference then tests
        // false.
        if (cell) {
            cell->ChipChanged -= {this, &TeleportPresenter::OnChipChanged};
        }
        if (view) {
            TeleportingEvent(*view) -= {this, &TeleportPresenter::OnTeleporting};
        }
    }
    _watched.Clear();
}

void TeleportPresenter::OnChipChanged(Ref<CellComponent> cell, Ref<ChipComponent> /*previous*/) {
    WatchChipOf(cell);
}

void TeleportPresenter::WatchChipOf(Ref<CellComponent> cell) {
    // Points at the map's own slot, so the assignments below change what Unwatch will later find.
    // A cell that is not watched has no slot.
    Ref<ChipFallingPresenter>* const watched = _watched.Find(cell);
    if (!watched) {
        return;
    }
    // Emptied before anything else, so that a cell without a chip, or a chip without a falling
    // view, leaves null here and not the previous view.
    if (const Ref<ChipFallingPresenter> previous = std::exchange(*watched, nullptr)) {
        TeleportingEvent(*previous) -= {this, &TeleportPresenter::OnTeleporting};
    }
    const Ref<ChipComponent> chip = cell->Chip();
    const Ref<ChipPresenter> view = chip ? chip->Presenter() : nullptr;
    if (const Ref<ChipFallingPresenter> falling = view ? view->FallingPresenter() : nullptr) {
        TeleportingEvent(*falling) += {this, &TeleportPresenter::OnTeleporting};
        *watched = falling;
    }
}

// Subscribing and unsubscribing both choose their event here, so the flag must not change while
// chips are being watched.
Event<Ref<ChipPresenter>>& TeleportPresenter::TeleportingEvent(ChipFallingPresenter& view) const {
    return _isReactingOnTeleportationOut ? view.TeleportingOut : view.TeleportingIn;
}

void TeleportPresenter::OnTeleporting(Ref<ChipPresenter> chipView) {
    // A chip that passes during playback starts it afresh, so two routines never compete for the
    // skeleton.
    _teleportation.Stop();
    if (IsActiveAndEnabled()) {
        _teleportation = StartRoutine(PlayTeleportation(chipView));
    }
}

Routine TeleportPresenter::PlayTeleportation(Ref<ChipPresenter> chipView) {
    if (chipView && _teleport) {
        // An exit turns the chip to the target cell's gravity, a mouth to the source cell's.
        chipView->SetAnimationDirection(_isReactingOnTeleportationOut ? _teleport->DirectionOut()
                                                                      : _teleport->DirectionIn());
    }
    for (const Ref<ParticleSystem>& effect : _effects) {
        if (effect) {
            effect->Play();
        }
    }
    // Comes after the particles, so a view without a skeleton still shows its effects.
    if (!_animation) {
        co_return;
    }
    const std::shared_ptr<TrackEntry> entry = _animation->GetState().SetAnimation(0, _teleportAnimationName, false);
    // The shared pointer lives in the routine's frame, which keeps the entry alive for the raw
    // pointer in the condition. Without an entry there is nothing to wait for, and the idle
    // animation follows at once.
    if (const TrackEntry* const played = entry.get()) {
        co_await WaitUntil([played] { return played->IsComplete(); });
    }
    // Tested again because the skeleton may have been destroyed during the wait.
    if (_animation) {
        _animation->GetState().SetAnimation(0, _idleAnimationName, true);
    }
}

}
