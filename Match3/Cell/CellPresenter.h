#pragma once

#include "Match3/Grid/BaseGridAnimatee.h"

namespace Kestrane::Engine {
class SortingGroup;
}

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {
class SkeletonIdleAnimationHandler;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridAnimator;
class GridPresentersSorter;
}

namespace Kestrane::Match3::Runtime::inline Cell {

class CellComponent;
class CellGravityPresenter;

/// The root of a cell's view. It shows and hides the cell with the grid, lifts its chip above the neighbours when
/// asked, and carries the events through which the inputs hear of the finger.
class CellPresenter final : public BaseGridAnimatee, public virtual IInjectable {
public:
    static void Describe(Type<CellPresenter>& type);

    Event<Ref<CellPresenter>> CellSwipeStarted;
    /// In every frame in which the finger is on the cell.
    Event<Ref<CellPresenter>, Vector2> CellSwiped;
    /// On the cell where the swipe began.
    Event<Ref<CellPresenter>> CellSwipeCompleted;
    Event<Ref<CellComponent>> CellTapped;
    Event<Ref<CellComponent>> CellDoubleTapped;
    Event<Ref<CellComponent>> CellLongTapped;

    void InjectDependencies(DependencyContainer& container) override;

    Ref<CellComponent> Cell() const { return _cell; }
    Ref<CellGravityPresenter> GravityPresenter() const { return _gravityPresenter; }
    void TapOnCell() const;
    /// The newest push holds until every push has been disposed.
    std::shared_ptr<IDisposable> PushSorting(int sortingLayerId, int sortingOrder);

    GridAnimateePriority GetPriority() const override { return GridAnimateePriority::CellPresenter; }
    void SetupGridAnimatee() override;
    void PlayGridAnimation(SimpleAnimationType animationType, const Action<>& startCallback,
                           const Action<>& finishCallback) override;
    void StopAllAnimations() override;
    float GetAnimationDuration(SimpleAnimationType animationType) const override;

private:
    struct CellAnimationData {
        std::vector<Ref<ISimpleAnimationPlayer>> AnimationPlayers;
        std::vector<Ref<SkeletonIdleAnimationHandler>> SkeletonIdleAnimations;
    };

    void Start() override;
    void OnDestroy() override;
    CellAnimationData GatherAnimationData() const;
    Routine Animate(SimpleAnimationType animationType, CellAnimationData data, Action<> finishCallback);
    void InitSorting();
    void PopSorting();

    Ref<CellComponent> _cell;
    Ref<SortingGroup> _chipParentSortingGroup;
    Ref<CellGravityPresenter> _gravityPresenter;

    Ref<GridAnimator> _gridAnimator;
    Ref<GridPresentersSorter> _gridPresentersSorter;

    RoutineHandle _animation;
    int _sortingPushes = 0;
    bool _isSortingLayerInitialized = false;
    int _initialSortingLayerId = 0;
    int _initialSortingOrder = 0;
};

}
