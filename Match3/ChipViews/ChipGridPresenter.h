/*
 * Declares a view component that the grid animator plays by cell position. It has two links to its
 * chip: a watch on cell changes, held while it is enabled, and a registration that outlasts being
 * disabled. An animation under way is kept as a state name and a finish callback.
 */
#pragma once

#include "Match3/Grid/BaseGridAnimatee.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridAnimator;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

class ChipPresenter;

/// A chip view's part in showing and hiding the board. It is registered at its chip's cell.
class ChipGridPresenter final : public BaseGridAnimatee, public virtual IInjectable, public virtual IDisposable {
public:
    struct AnimationInfo {
        static void Describe(Type<AnimationInfo>& type);

        std::string ChipPresenterStateName;
        std::string ChipPresenterTriggerParamName;
    };

    static void Describe(Type<ChipGridPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    GridAnimateePriority GetPriority() const override { return GridAnimateePriority::CellContentPresenter; }
    void PlayGridAnimation(SimpleAnimationType animationType, const Action<>& startCallback,
                           const Action<>& finishCallback) override;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPresentingChipChanged(Ref<ChipComponent> newChip, Ref<ChipComponent> previousChip);
    void OnCellChanged(Ref<ChipComponent> chip, Ref<CellComponent> previousCell);
    void Watch(Ref<ChipComponent> chip);
    void RegisterAt(Ref<CellComponent> cell);
    void OnStateLeft();

    // Each pair gives the state whose exit ends the animation, then the trigger that starts it.
    AnimationInfo _appearAnimation{"Appear", "OnGridAppear"};
    AnimationInfo _disappearAnimation{"Disappear", "OnGridDisappear"};

    Ref<GridAnimator> _gridAnimator;
    Ref<ChipPresenter> _presenter;
    Ref<ChipComponent> _watchedChip;
    // Kept as a copy, since the old position is needed for unregistering after the chip has moved
    // on.
    std::optional<Vector2Int> _registeredGridPosition;
    // Has a value only while an animation is pending, and is cleared along with _finishCallback in
    // OnStateLeft.
    std::optional<std::string> _playingState;
    Action<> _finishCallback;
};

}
