#pragma once

#include "Match3/Cell/ICellImpactReceiver.h"
#include "Match3/Chip/ChipComponentSettings.h"
#include "Match3/Chip/ChipMovementType.h"
#include "Match3/Chip/ChipStatusController.h"
#include "Match3/Chip/ChipTagsComponent.h"
#include "Match3/Chip/IImpactController.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"
#include "Match3/Levels/ILevelComponentSynchronizable.h"

namespace Kestrane::Core::Runtime::inline Invocation {
class DeferredInvocation;
}

namespace Kestrane::Core::Runtime::inline Notifiers {
class DisposeNotifier;
}

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
class CellProcessType;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {
class ChipPresenter;
class ViewParentController;
}

namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}

namespace Kestrane::Match3::Runtime::inline Impacting {
class Impact;
class ImpactSystem;
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Levels {
class LevelResourcesPreloader;
}

namespace Kestrane::Match3::Runtime::inline MoveWeight {
class DefaultChipMoveWeightCriterion;
}

namespace Kestrane::Match3::Runtime::inline Requirements {
class RequirementHelper;
}

namespace Kestrane::Match3::Runtime::inline Chip {

class ChipContainerComponent;

/// One piece on the board. It changes cells in a single step; its view is a separate object that catches up, and holds
/// the handles of its movements and of its impact until it has.
class ChipComponent final : public BaseBehaviour,
                            public virtual ILevelComponentSynchronizable,
                            public virtual IInjectable,
                            public virtual IInitable,
                            public virtual IDisposable,
                            public virtual IFieldDestabilizer,
                            public ICellImpactReceiver {
public:
    /// Higher priorities come first.
    struct ImpactControllerComparer {
        bool operator()(const Ref<IImpactController>& left, const Ref<IImpactController>& right) const;
    };

    using ImpactEvent = Event<Ref<ChipComponent>, const std::shared_ptr<ImpactType>&>;

    static void Describe(Type<ChipComponent>& type);

    // The cell's own events, while the chip is in it.
    Event<Ref<ChipComponent>, const std::shared_ptr<Impact>&> ImpactScheduled;
    Event<Ref<ChipComponent>, const std::shared_ptr<Impact>&> ImpactCancelled;
    ImpactEvent ImpactRejected;
    // An accepted impact raises these three in order, the last two when every controller has let go.
    ImpactEvent Impacting;
    ImpactEvent Impacted;
    ImpactEvent Consumed;
    /// It is about to take another chip's place.
    Event<const std::shared_ptr<ImpactType>&> ChipReplacing;

    /// With the handle of the movement's end.
    Event<Ref<ChipComponent>, const InvocationHandle&> MovingStarted;
    /// One move into a slot: its type, the handle of its end, and whether the chip leads a swap.
    Event<ChipMovementType, const InvocationHandle&, bool> Moving;
    Event<Ref<ChipComponent>, ChipMovementType> Moved;

    /// With the previous cell.
    Event<Ref<ChipComponent>, Ref<CellComponent>> CellChanged;
    /// The new cell, then the previous one.
    Event<Ref<CellComponent>, Ref<CellComponent>> ContainerCellChanged;
    Event<Ref<ChipComponent>> TransformParentChanged;
    Event<bool> BlockStatusChanged;
    Event<Ref<ChipComponent>> TagsSetChanged;
    Event<Ref<ChipComponent>, Ref<ChipPresenter>> ViewDetached;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    std::string UniqueName() const override { return "ChipComponent"; }
    int Order() const override { return 0; }
    void Sync(State& state) override;
    void OnBuildingLevelSynchronized() override;
    void OnLevelBuilt() override {}

    // What it is. These also work on a template.

    Ref<ChipTagsComponent> Tags() const;
    /// Its own tags, with those of its settings.
    const ChipTagSet& GetChipTagSet() const { return Tags()->OwnTags(); }
    const ChipTagSet& ChipTagSetFromSettings() const { return Required(_settings).GetChipTagSet(); }
    float BaseMoveWeight() const { return Required(_settings).BaseMoveWeight(); }
    float RequiredMoveWeight() const { return Required(_settings).RequiredMoveWeight(); }
    Ref<RequirementHelper> Helper() const { return Required(_settings).Helper(); }
    int Multiplier() const { return _multiplier; }
    void SetMultiplier(int multiplier) { _multiplier = multiplier; }

    // Its companions, from `Init` on.

    Ref<ChipStatusController> StatusController() const { return _statusController; }
    Ref<DisposeNotifier> GetDisposeNotifier() const { return _disposeNotifier; }
    Ref<DefaultChipMoveWeightCriterion> MoveWeightCriterion() const { return _defaultChipMoveWeightCriterion; }

    // Where it is.

    /// At any layer.
    Ref<CellComponent> Cell() const { return _cell; }
    /// Its cell, unless another chip holds it.
    Ref<CellComponent> ContainerCell() const { return _containerCell; }
    Ref<ChipContainerComponent> ParentContainer() const { return _parentContainer; }
    /// The outermost chip around it, or itself.
    Ref<ChipComponent> FindRootChip();
    bool IsVisible() const { return _cell && _parentContainer; }

    // Impacts.

    /// From the moment it accepts an impact.
    bool IsConsumed() const { return _isConsumed; }
    /// Ignored if a controller of the same priority value is there. The chip co-owns a controller that is a plain
    /// object.
    void AddImpactController(Ref<IImpactController> controller);
    /// Removes whichever controller has this one's priority value.
    void RemoveImpactController(Ref<IImpactController> controller);
    /// The first whose type is exactly this.
    Ref<IImpactController> GetImpactControllerByType(const TypeInfo& type) const;
    void AddImpactType(const std::shared_ptr<ImpactType>& type);
    bool RemoveImpactType(const std::shared_ptr<ImpactType>& type);
    /// It accepts the type or an ancestor of it, blocked or not.
    bool CanBeImpacted(const std::shared_ptr<ImpactType>& type) const;

    std::shared_ptr<Impact> ScheduleConsumption(const std::shared_ptr<ImpactType>& type);
    void OnCellImpacting(std::shared_ptr<ImpactType> type);
    /// Lets a modal controller pass the impact on. Returns whether `controller` is one of the chip's.
    bool TryExecuteNextImpactControllers(Ref<IImpactController> controller, const std::shared_ptr<ImpactType>& type,
                                         const InvocationHandle& impactEndHandle);
    /// Leaves its slot, and then takes the impact.
    void ConsumeSeparately(const std::shared_ptr<ImpactType>& type);
    void HandleChipReplacing(const std::shared_ptr<ImpactType>& type) const { ChipReplacing.Raise(type); }
    void DestroyChip(bool isSilently = false);

    int Priority() const override { return 0; }
    bool CanReceive(const std::shared_ptr<ImpactType>& /*type*/) const override { return !_isConsumed; }
    void Receive(const std::shared_ptr<ImpactType>& type) override { OnCellImpacting(type); }

    // Movement.

    bool IsMoving() const { return _movingCounter > 0; }
    /// Its view has not yet reached its slot.
    bool IsInMovingState() const { return _movingStatesCounter > 0; }
    bool CanFall() const { return _statusController->CanFall(); }
    bool IsStable() const override { return !IsMoving(); }
    std::string GetDebugStateDescription() const override;

    void MoveTo(Ref<ChipContainerComponent> container, ChipMovementType type, bool isSwapped, Action<> onEnd = {});
    /// A movement in place, which lasts while `MovingStarted`'s listeners hold it.
    void StartMoving(ChipMovementType type);
    void SetPositionFrom(Ref<ChipContainerComponent> container);
    void MoveToSilently(Ref<ChipContainerComponent> container) { SetPositionFrom(container); }

    // Its view.

    Ref<ChipPresenter> Presenter() const { return _innerPresenter; }
    void SetPresenter(Ref<ChipPresenter> presenter);
    void PreloadPresenter(Ref<LevelResourcesPreloader> preloader) const;
    void PreloadPresenter() const { PreloadPresenter(_preloader); }
    void CreatePresenter();
    void SetupPresenter();
    /// Sets the view free to outlive the chip.
    Ref<ChipPresenter> DetachView();
    Ref<ChipPresenter> CloneView();

private:
    struct HeldController {
        Ref<IImpactController> controller;
        int priority = 0;
        std::shared_ptr<IImpactController> owner;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    void UpdatePlace();
    void SetCell(Ref<CellComponent> cell);
    void SetContainerCell(Ref<CellComponent> cell);
    void AcceptImpactTypesOfSettings();
    void RunImpactControllers(std::ptrdiff_t first, const std::shared_ptr<ImpactType>& type,
                              const InvocationHandle& handle);
    void OnImpactEnded(const std::shared_ptr<ImpactType>& type);
    void HoldCell(Ref<CellComponent> cell);
    void StartMovingInternal(ChipMovementType type);
    void EndMovingInternal();
    /// An invocation that disposing the chip cancels.
    std::shared_ptr<DeferredInvocation> DeferMovementEnd(const Action<>& action);

    void OnCellImpactScheduled(Ref<CellComponent> cell, const std::shared_ptr<Impact>& impact);
    void OnCellImpactCancelled(Ref<CellComponent> cell, const std::shared_ptr<Impact>& impact);
    void OnBlockStatusChanged(bool isBlocked) const { BlockStatusChanged.Raise(isBlocked); }
    void OnPushedTagsChanged() { TagsSetChanged.Raise(this); }
    void OnPresenterDisposing(Ref<GameObject> /*view*/) { SetPresenter(nullptr); }

    std::shared_ptr<ChipComponentSettings> _settings;
    std::shared_ptr<CellProcessType> _impactingCellProcessType;
    AssetReference<GameObject> _viewReference;
    int _multiplier = 1;

    Ref<Instantiator> _instantiator;
    Ref<ImpactSystem> _impactSystem;
    Ref<GridSystem> _gridSystem;
    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    Ref<LevelResourcesPreloader> _preloader;

    mutable Ref<ChipTagsComponent> _chipTags;
    Ref<ChipStatusController> _statusController;
    Ref<ViewParentController> _viewParentController;
    Ref<DisposeNotifier> _disposeNotifier;
    Ref<DefaultChipMoveWeightCriterion> _defaultChipMoveWeightCriterion;
    Ref<ChipPresenter> _innerPresenter;
    bool _isViewDetached = false;

    Vector2Int _containingCellGridPosition;
    Ref<CellComponent> _cell;
    Ref<CellComponent> _containerCell;
    Ref<ChipContainerComponent> _parentContainer;
    Ref<ChipComponent> _parentChip;

    ImpactTypeHashSet _impactTypes;
    std::vector<HeldController> _impactControllers;
    std::shared_ptr<DeferredInvocation> _impactEnded;
    /// The cell that its impact keeps busy.
    Ref<CellComponent> _heldCell;
    bool _isInImpact = false;
    bool _isConsumed = false;

    std::optional<ChipMovementType> _chipMovementType;
    int _movingCounter = 0;
    int _movingStatesCounter = 0;
    std::vector<std::shared_ptr<DeferredInvocation>> _movementEnds;
};

}
