/*
 * Plays the board's show and hide animations for one chip view. It registers with the grid
 * animator under the position of its chip's cell and moves that registration when the view gets
 * another chip or the chip changes cell. PlayGridAnimation sets an animator trigger, calls the
 * start callback and keeps the finish callback until the state is left. OnStateLeft is the one
 * place that calls the finish callback; disposing or deactivating the view goes through it too, so
 * the grid is not left waiting.
 */
#include "Match3/ChipViews/ChipGridPresenter.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipContainerComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/ChipViews/ChipViewPart.h"
#include "Match3/Grid/GridAnimator.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipGridPresenter);

void ChipGridPresenter::AnimationInfo::Describe(Type<AnimationInfo>& type) {
    type.Field("ChipPresenterStateName", &AnimationInfo::ChipPresenterStateName)
        .Field("ChipPresenterTriggerParamName", &AnimationInfo::ChipPresenterTriggerParamName);
}

void ChipGridPresenter::Describe(Type<ChipGridPresenter>& type) {
    type.Is<BaseGridAnimatee, IInjectable, IDisposable>()
        .Field("_appearAnimation", &ChipGridPresenter::_appearAnimation)
        .Field("_disappearAnimation", &ChipGridPresenter::_disappearAnimation);
}

void ChipGridPresenter::InjectDependencies(DependencyContainer& container) {
    _gridAnimator = container.Resolve<GridAnimator>();
    _presenter = GetComponent<ChipPresenter>();
    _presenter->PresentingChipChanged += {this, &ChipGridPresenter::OnPresentingChipChanged};
}

void ChipGridPresenter::Dispose() {
    RegisterAt(nullptr);
    // The grid must not wait for a view that is gone.
    OnStateLeft();
}

void ChipGridPresenter::OnEnable() {
    Watch(_presenter->Chip());
}

void ChipGridPresenter::Start() {
    // A chip that was presented before InjectDependencies subscribed sent no event here, so its
    // cell is picked up now.
    if (!_registeredGridPosition && _presenter->Chip()) {
        RegisterAt(_presenter->Chip()->Cell());
    }
}

void ChipGridPresenter::OnDisable() {
    Watch(nullptr);
    // Nor for one whose cell has finished hiding first.
    if (!GetGameObject()->IsActiveInHierarchy()) {
        // Disabling this component alone does not lead here, since the animator of an active
        // object can still leave the state by itself.
        OnStateLeft();
    }
}

void ChipGridPresenter::OnDestroy() {
    _presenter->PresentingChipChanged -= {this, &ChipGridPresenter::OnPresentingChipChanged};
}

void ChipGridPresenter::OnPresentingChipChanged(Ref<ChipComponent> newChip, Ref<ChipComponent> /*previousChip*/) {
    Watch(IsActiveAndEnabled() ? newChip : nullptr);
    // Unlike the watch, the registration is made for a disabled view too, because a Show has to
    // reach it through the grid animator in order to enable it.
    RegisterAt(newChip ? newChip->Cell() : nullptr);
}

void ChipGridPresenter::OnCellChanged(Ref<ChipComponent> chip, Ref<CellComponent> /*previousCell*/) {
    RegisterAt(chip->Cell());
}

void ChipGridPresenter::Watch(Ref<ChipComponent> chip) {
    ChipViewPart::Follow(
        _watchedChip, chip,
        [this](ChipComponent& previous) {
            previous.CellChanged -= {this, &ChipGridPresenter::OnCellChanged};
        },
        [this](ChipComponent& next) {
            next.CellChanged += {this, &ChipGridPresenter::OnCellChanged};
        });
}

void ChipGridPresenter::RegisterAt(Ref<CellComponent> cell) {
    // The stored position is used because the chip may already be in another cell. Going from (2,
    // 3) to (2, 2) removes the entry at (2, 3) and then adds one at (2, 2). A null cell leaves the
    // view unregistered.
    if (const auto position = std::exchange(_registeredGridPosition, std::nullopt); position && _gridAnimator) {
        _gridAnimator->Unregister(*position, this);
    }
    if (cell) {
        _registeredGridPosition = cell->GridPosition();
        _gridAnimator->Register(cell->GridPosition(), this);
    }
}

void ChipGridPresenter::PlayGridAnimation(SimpleAnimationType animationType, const Action<>& startCallback,
                                          const Action<>& finishCallback) {
    const Ref<ChipComponent> chip = _presenter->Chip();
    const bool isVisible = chip && chip->IsVisible();
    // A view that is already off has nothing to hide, so neither callback is called.
    if (!IsActiveAndEnabled() && animationType == SimpleAnimationType::Hide) {
        return;
    }
    if (!IsActiveAndEnabled() && animationType == SimpleAnimationType::Show) {
        const Ref<ChipContainerComponent> slot = isVisible ? chip->GetComponent<ChipContainerComponent>() : nullptr;
        SetEnabled(true);
        // The object comes on only if the chip is visible and, where the chip also has a container
        // component, that container lets its chip be seen.
        GetGameObject()->SetActive(isVisible && (!slot || slot->IsContainingChipVisible()));
    }
    // There is room for one state and one finish callback, so a second request is dropped instead
    // of overwriting the first.
    if (_playingState) {
        Log::Warning(
            fmt::format("Starting '{}' animation while previous animation is not finished", EnumName(animationType)),
            this);
        return;
    }
    if (!isVisible) {
        return;
    }
    if (animationType == SimpleAnimationType::Idle) {
        throw ArgumentOutOfRangeError("type");
    }

    const AnimationInfo& animation =
        animationType == SimpleAnimationType::Show ? _appearAnimation : _disappearAnimation;
    if (!_presenter->SetTrigger(animation.ChipPresenterTriggerParamName)) {
        Log::Warning(fmt::format("Couldn't set '{}' trigger to play '{}' animation",
                                 animation.ChipPresenterTriggerParamName, EnumName(animationType)),
                     this);
        return;
    }
    _playingState = animation.ChipPresenterStateName;
    _finishCallback = finishCallback;
    // The state, the finish callback and this handler are all in place before startCallback runs,
    // so a view that is disposed from within it can still report its end.
    _presenter->AddAnimationStateExitHandler(*_playingState, {this, &ChipGridPresenter::OnStateLeft});
    startCallback();
}

void ChipGridPresenter::OnStateLeft() {
    // Taking the state out first makes a repeated call do nothing. The finish callback is also
    // taken out before it runs, so it may start the next animation from inside.
    if (const auto state = std::exchange(_playingState, std::nullopt)) {
        _presenter->RemoveAnimationStateExitHandler(*state, {this, &ChipGridPresenter::OnStateLeft});
        std::exchange(_finishCallback, nullptr)();
    }
}

}
