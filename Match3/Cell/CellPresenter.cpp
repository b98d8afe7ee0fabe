/*
 * Presents a cell on the board: it reports taps, lends out the sorting of its chip's parent, and
 * plays the grid's show and hide animations. `Start` registers it with the grid animator under the
 * cell's position, and `OnDestroy` takes it out again. An animation gathers the players and idle
 * handlers below this object, then runs as a routine that waits for the players before it settles
 * the object's active state and calls back.
 */
#include "Match3/Cell/CellPresenter.h"

#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Core/SkeletonHelpers/SkeletonIdleAnimationHandler.h"
#include "Core/Utils/DisposableAction.h"
#include "Engine/Rendering/Renderer.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellGravityPresenter.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridPresentersSorter.h"

namespace Kestrane::Match3::Runtime::inline Cell {

namespace {

void RestartIdleAnimations(const std::vector<Ref<SkeletonIdleAnimationHandler>>& handlers) {
    for (const auto& handler : handlers) {
        // Handlers may have been destroyed or switched off while the animation ran, so each is
        // checked again.
        if (handler && handler->IsActiveAndEnabled()) {
            handler->PlayAnimation(true);
        }
    }
}

}

KESTRANE_TYPE(CellPresenter);

void CellPresenter::Describe(Type<CellPresenter>& type) {
    type.Is<BaseGridAnimatee, IInjectable>()
        .Field("_cell", &CellPresenter::_cell)
        .Field("_chipParentSortingGroup", &CellPresenter::_chipParentSortingGroup)
        .Field("_gravityPresenter", &CellPresenter::_gravityPresenter)
        .Method("TapOnCell", &CellPresenter::TapOnCell);
}

void CellPresenter::InjectDependencies(DependencyContainer& container) {
    _gridAnimator = container.Resolve<GridAnimator>();
    _gridPresentersSorter = container.Resolve<GridPresentersSorter>();
}

void CellPresenter::Start() {
    InitSorting();
    _gridAnimator->Register(_cell->GridPosition(), this);
}

void CellPresenter::OnDestroy() {
    // The position is read from the cell, so unregistering is possible only while the cell still
    // exists.
    if (_gridAnimator && _cell.Identity().Exists()) {
        _gridAnimator->Unregister(_cell->GridPosition(), this);
    }
}

void CellPresenter::TapOnCell() const {
    // Listeners come first and the chip is read afterwards, so if one of them changes the chip,
    // the new one gets the tap.
    CellTapped.Raise(_cell);
    if (const Ref<ChipComponent> chip = _cell->Chip(); chip && chip->Presenter()) {
        const Ref<ChipPresenter> view = chip->Presenter();
        view->OnTapped();
    }
}

std::shared_ptr<IDisposable> CellPresenter::PushSorting(int sortingLayerId, int sortingOrder) {
    // A push may come before `Start`, and the initial values must be stored before they are
    // overwritten.
    InitSorting();
    ++_sortingPushes;
    _chipParentSortingGroup->SetSortingLayerId(sortingLayerId);
    _chipParentSortingGroup->SetSortingOrder(sortingOrder);
    return std::make_shared<DisposableAction>(Action<>(this, &CellPresenter::PopSorting));
}

void CellPresenter::PopSorting() {
    // Only the last pop restores, and it goes back to the initial values, not to those of an
    // earlier push. After pushes A and B, disposing B leaves B's sorting in place until A is
    // disposed too.
    if (_sortingPushes > 0 && --_sortingPushes == 0 && _chipParentSortingGroup) {
        _chipParentSortingGroup->SetSortingLayerId(_initialSortingLayerId);
        _chipParentSortingGroup->SetSortingOrder(_initialSortingOrder);
    }
}

void CellPresenter::InitSorting() {
    if (std::exchange(_isSortingLayerInitialized, true)) {
        return;
    }
    // The sorter goes first, so the values stored below are the ones it has set for this position.
    _gridPresentersSorter->UpdateSorting(*_chipParentSortingGroup, _cell->GridPosition());
    _initialSortingLayerId = _chipParentSortingGroup->SortingLayerId();
    _initialSortingOrder = _chipParentSortingGroup->SortingOrder();
}

void CellPresenter::SetupGridAnimatee() {
    GetGameObject()->SetActive(false);
}

void CellPresenter::PlayGridAnimation(SimpleAnimationType animationType, const Action<>& startCallback,
                                      const Action<>& finishCallback) {
    CellAnimationData data = GatherAnimationData();
    if (animationType == SimpleAnimationType::Show) {
        GetGameObject()->SetActive(true);
    }
    // A cell that is hidden already has nothing to hide.
    if (GetGameObject()->IsActiveInHierarchy()) {
        // Neither callback is called if the object is inactive here, which can also happen to Show
        // under an inactive parent.
        startCallback();
        _animation = StartRoutine(Animate(animationType, std::move(data), finishCallback));
    }
}

void CellPresenter::StopAllAnimations() {
    if (!_animation) {
        return;
    }
    // Ending the routine early means that its finish callback is not called and a Hide does not
    // deactivate the object. The idle animations it had stopped are therefore restarted below.
    _animation.Stop();
    const CellAnimationData data = GatherAnimationData();
    for (const auto& player : data.AnimationPlayers) {
        player->Stop();
    }
    RestartIdleAnimations(data.SkeletonIdleAnimations);
}

float CellPresenter::GetAnimationDuration(SimpleAnimationType animationType) const {
    float longest = 0;
    for (const auto& player : GatherAnimationData().AnimationPlayers) {
        if (const Ref<SimpleAnimation> animation = player.As<SimpleAnimation>()) {
            // The players start together, so the longest counts and not the sum: 0.3 and 0.5 give
            // 0.5. Players of another class are left out, and with none the result is 0.
            longest = std::max(longest, animation->GetAnimationDuration(animationType));
        }
    }
    return longest;
}

CellPresenter::CellAnimationData CellPresenter::GatherAnimationData() const {
    CellAnimationData data{{}, GetComponentsInChildren<SkeletonIdleAnimationHandler>()};
    for (const auto& animatee : GetComponentsInChildren<BaseGridAnimatee>()) {
        for (const auto& reference : animatee->SimpleAnimationPlayerReferences()) {
            if (const Ref<ISimpleAnimationPlayer> player = reference.Value()) {
                data.AnimationPlayers.push_back(player);
            }
        }
    }
    return data;
}

// The data and the callback are taken by value because the routine outlives the call that started
// it.
Routine CellPresenter::Animate(SimpleAnimationType animationType, CellAnimationData data, Action<> finishCallback) {
    for (const auto& handler : data.SkeletonIdleAnimations) {
        handler->StopAnimation();
    }
    for (const auto& player : data.AnimationPlayers) {
        if (player->PlayerObject()->IsActiveInHierarchy()) {
            player->Play(animationType);
        }
    }
    for (const auto& player : data.AnimationPlayers) {
        // Waiting for one after another still ends with the slowest. The player is tested again
        // after each frame, as it may be gone by then.
        while (player && player->IsPlaying()) {
            co_await NextFrame();
        }
    }

    if (animationType == SimpleAnimationType::Hide) {
        GetGameObject()->SetActive(false);
    } else if (animationType == SimpleAnimationType::Show) {
        RestartIdleAnimations(data.SkeletonIdleAnimations);
    } else {
        throw ArgumentOutOfRangeError("animationType");
    }
    // Comes last, so the caller finds the object's active state already settled.
    finishCallback();
}

}
