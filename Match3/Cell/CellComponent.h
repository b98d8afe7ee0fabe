#pragma once

#include "Core/General/EventDictionary.h"
#include "Core/General/ICustomRandom.h"
#include "Match3/Cell/CellProcessType.h"
#include "Match3/Chip/ChipContainerComponent.h"
#include "Match3/Directions/Direction.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"
#include "Match3/Levels/ILevelComponentSynchronizable.h"

#include <array>

namespace Kestrane::Core::Runtime::inline Invocation {
class ActionDisposable;
}

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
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

namespace Kestrane::Match3::Runtime::inline MoveWeight {
class CellMoveWeightCriterion;
class IWeightCriterion;
}

namespace Kestrane::Match3::Runtime::inline StartSequence {
class LevelStartNotifier;
}

namespace Kestrane::Match3::Runtime::inline Cell {

class CellPresenter;
class CellTouchController;
class ICellImpactReceiver;

/// One place on the board: a slot for a chip, links to its neighbours, and a count of the work going on in it.
class CellComponent final : public BaseBehaviour,
                            public virtual ILevelComponentSynchronizable,
                            public virtual IFieldDestabilizer,
                            public virtual IInjectable,
                            public virtual IInitable,
                            public virtual IDisposable {
public:
    enum class MovementHandlerType { Matching, ChipWayout, Falling, Moving, Glove };

    using MovementHandler = Action<Ref<CellComponent>, ChipMovementType>;
    using ImpactHandler = Action<Ref<CellComponent>, const std::shared_ptr<Impact>&>;

    static constexpr Direction DefaultGravity = Direction::Down;

    static void Describe(Type<CellComponent>& type);

    // With the previous chip.
    Event<Ref<CellComponent>, Ref<ChipComponent>> ChipChanged;
    Event<Ref<CellComponent>, Ref<ChipComponent>> ChipChangedSilently;
    Event<Ref<CellComponent>> ChipMovingFinished;
    /// The new chip, then the previous one.
    Event<Ref<CellComponent>, Ref<ChipComponent>, Ref<ChipComponent>> ChipReplacementFinished;
    /// With the chip that is in the cell once the receivers have had the impact, and the impact's group id.
    Event<Ref<CellComponent>, Ref<ChipComponent>, const std::shared_ptr<ImpactType>&, int> Impacted;
    Event<Ref<CellComponent>> StabilizedConcrete;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    std::string UniqueName() const override { return "CellComponent"; }
    int Order() const override { return 0; }
    void Sync(State& state) override;
    void OnBuildingLevelSynchronized() override;
    void OnLevelBuilt() override;

    Ref<ChipContainerComponent> ChipContainer() const { return _container; }
    Ref<CellTouchController> TouchController() const { return _touchController; }
    Ref<CellPresenter> Presenter() const { return _presenter; }
    const std::vector<Ref<IWeightCriterion>>& WeightCalculator() const { return _weightCriterion; }
    /// Its own generator, seeded from the level's.
    const std::shared_ptr<ICustomRandom>& GetRandom() const { return _random; }

    Vector2Int GridPosition() const { return _gridPosition; }
    Direction Gravity() const { return _gravity; }
    bool IsInRect(const RectInt& rect) const { return rect.Contains(_gridPosition); }
    bool IsInCurrentActiveRect() const;
    /// As the layout says until the first move, and true from then on.
    bool IsChipGenerationEnabled() const { return _isChipGenerationEnabled; }
    bool IsMoveGenerationEnabled() const { return _isMoveGenerationEnabled; }
    bool AllowBoosterChipGeneration() const { return _allowBoosterChipGeneration; }
    void UpdateAllowBoosterChipGenerationValue(bool allow) { _allowBoosterChipGeneration = allow; }

    // The slot.

    /// The outermost chip.
    Ref<ChipComponent> Chip() const { return _container->Chip(); }
    void SetChip(Ref<ChipComponent> chip) { _container->PutChip(chip); }
    bool IsEmpty() const { return !Chip(); }
    /// It still holds the chip that the layout gave it.
    bool HasPredefinedChip() const { return _hasPredefinedChip; }
    bool Contains(Ref<ChipComponent> chip) const { return Chip() == chip; }
    Ref<ChipComponent> GetTopChip() const { return _container->GetTopChip(); }
    bool CanInsertChip() const { return _container->CanInsertChip(); }
    bool InsertChip(Ref<ChipComponent> chip, GenerationSource source) { return _container->PushChip(chip, source); }
    void ChangeChip(Ref<ChipComponent> chip, ChipMovementType type) { _container->ChangeChip(chip, type); }
    void SwapChips(Ref<CellComponent> other, ChipMovementType type) { _container->SwapChips(other->_container, type); }
    void SwapChipsSilently(Ref<CellComponent> other) { _container->SwapChipsSilently(other->_container); }

    // Replacing: the old chip takes an impact, and the new one comes in when that has ended. If the old chip rejects
    // it, the cell is left as it was and `InvalidOperationError` is thrown.

    bool IsInReplacement() const { return !_replacingByChip.IsEmpty(); }
    void ReplaceChip(Ref<ChipComponent> newChip, const std::shared_ptr<ImpactType>& type);
    /// Also when the old chip does not accept the type.
    void ForceReplaceChip(Ref<ChipComponent> newChip, const std::shared_ptr<ImpactType>& type);
    /// Only schedules the impact, which `FinishReplaceChip` performs.
    std::shared_ptr<Impact> StartReplaceChip(Ref<ChipComponent> newChip, const std::shared_ptr<ImpactType>& type);
    void FinishReplaceChip(Ref<ChipComponent> newChip, std::shared_ptr<Impact> impact);

    // Impacts. `Impact` drives the steps.

    const std::vector<std::shared_ptr<Impact>>& ScheduledImpacts() const { return _scheduledImpacts; }
    std::shared_ptr<Impact> ScheduleSingleImpact(const std::shared_ptr<ImpactType>& type, int id);
    void BeginImpact(const std::shared_ptr<Impact>& impact);
    void PerformImpact(std::shared_ptr<Impact> impact);
    void CancelImpact(std::shared_ptr<Impact> impact, bool hasImpactBegan);
    void AddImpactReceiver(Ref<ICellImpactReceiver> receiver);
    void RemoveImpactReceiver(Ref<ICellImpactReceiver> receiver);
    /// The handler hears at once of the impacts that are waiting.
    void AddImpactScheduledHandler(const ImpactHandler& handler);
    void RemoveImpactScheduledHandler(const ImpactHandler& handler) { _impactScheduled -= handler; }
    void AddImpactCancelledHandler(const ImpactHandler& handler) { _impactCancelled += handler; }
    /// To the handler, the impacts that are still waiting are cancelled.
    void RemoveImpactCancelledHandler(const ImpactHandler& handler);

    // Processes. One type may run several times over.

    bool IsStable() const override { return _activeProcesses.empty(); }
    std::string GetDebugStateDescription() const override;
    int ProcessesCount() const { return static_cast<int>(_activeProcesses.size()); }
    bool IsProcessOngoing(const std::shared_ptr<CellProcessType>& process) const;
    void BeginProcess(const std::shared_ptr<CellProcessType>& process);
    void EndProcess(const std::shared_ptr<CellProcessType>& process);
    /// Begins the process; disposing the result ends it.
    std::shared_ptr<ActionDisposable> Lock(const std::shared_ptr<CellProcessType>& process);
    // These two raise no events.
    void AddProcess(const std::shared_ptr<CellProcessType>& process) { _activeProcesses.push_back(process); }
    bool RemoveProcess(const std::shared_ptr<CellProcessType>& process);

    // Movement: a chip stops when its view has arrived, and finishes when it goes no further.

    void AddMovementStopHandler(MovementHandlerType key, const MovementHandler& handler);
    void RemoveMovementStopHandler(MovementHandlerType key, const MovementHandler& handler);
    void AddMovementFinishHandler(MovementHandlerType key, const MovementHandler& handler);
    void RemoveMovementFinishHandler(MovementHandlerType key, const MovementHandler& handler);
    void OnChipMovingStopped(ChipMovementType type);
    void OnChipMovingFinished(ChipMovementType type);

    // Neighbours, across zones. A link is empty at an edge or a hole.

    Ref<CellComponent> GetCellNearby(Direction direction) const;
    Ref<CellComponent> RightCell() const { return GetCellNearby(Direction::Right); }
    Ref<CellComponent> DownRightCell() const { return GetCellNearby(Direction::DownRight); }
    Ref<CellComponent> DownCell() const { return GetCellNearby(Direction::Down); }
    Ref<CellComponent> DownLeftCell() const { return GetCellNearby(Direction::DownLeft); }
    Ref<CellComponent> LeftCell() const { return GetCellNearby(Direction::Left); }
    Ref<CellComponent> UpLeftCell() const { return GetCellNearby(Direction::UpLeft); }
    Ref<CellComponent> UpCell() const { return GetCellNearby(Direction::Up); }
    Ref<CellComponent> UpRightCell() const { return GetCellNearby(Direction::UpRight); }
    /// Clockwise from the right.
    const std::vector<Ref<CellComponent>>& CellsNearby() const { return _cellsNearby; }
    /// Clockwise from above.
    std::vector<Ref<CellComponent>> GetAllCellsAround() const;
    // Nearest first, as far as the first missing link.
    std::vector<Ref<CellComponent>> GetAllUpCells() const { return Follow({Direction::Up}); }
    std::vector<Ref<CellComponent>> GetAllRightCells() const { return Follow({Direction::Right}); }
    std::vector<Ref<CellComponent>> GetAllDownCells() const { return Follow({Direction::Down}); }
    std::vector<Ref<CellComponent>> GetAllLeftCells() const { return Follow({Direction::Left}); }
    std::vector<Ref<CellComponent>> GetAllHorizontalCells() const {
        return Follow({Direction::Right, Direction::Left});
    }
    std::vector<Ref<CellComponent>> GetAllVerticalCells() const { return Follow({Direction::Up, Direction::Down}); }
    std::vector<Ref<CellComponent>> GetAllVerticalAndHorizontalCells() const;
    /// Above, right, below and left, inside the current zone only.
    std::vector<Ref<CellComponent>> IterateCellsAround() const;

private:
    std::vector<Ref<CellComponent>> Follow(std::initializer_list<Direction> directions) const;
    std::vector<Ref<CellComponent>> LinksClockwiseFrom(Direction first) const;

    void OnLevelStarted();
    void OnSlotChanged(Ref<ChipComponent> oldChip, Ref<ChipComponent> newChip);
    void OnSlotChangedSilently(Ref<ChipComponent> oldChip, Ref<ChipComponent> newChip);

    /// Returns whether there is an old chip to impact; if not, the replacement is done.
    bool AnnounceReplacement(Ref<ChipComponent> newChip, const std::shared_ptr<ImpactType>& type);
    void OnReplacedChipImpacted(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& type);
    void OnReplacedChipRejected(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& type);
    void CompleteReplacement();
    void LeaveReplacement(Ref<ChipComponent> oldChip);

    Ref<ChipContainerComponent> _container;
    Ref<CellTouchController> _touchController;
    Ref<CellPresenter> _presenter;
    std::vector<Ref<CellMoveWeightCriterion>> _cellMoveWeightCriteria;
    std::shared_ptr<CellProcessType> _impactBeginCellProcessType;

    Ref<GridSystem> _gridSystem;
    Ref<FieldStabilizationSystem> _stabilizationSystem;
    Ref<ImpactSystem> _impactSystem;
    Ref<LevelStartNotifier> _levelStartNotifier;
    Ref<ICustomRandom> _commonRandom;

    Vector2Int _gridPosition;
    Direction _gravity = DefaultGravity;
    bool _isChipGenerationEnabled = true;
    bool _isMoveGenerationEnabled = true;
    bool _allowBoosterChipGeneration = true;
    bool _hasPredefinedChip = false;
    /// By the direction's number.
    std::array<Ref<CellComponent>, 9> _links;
    std::vector<Ref<CellComponent>> _cellsNearby;
    std::shared_ptr<ICustomRandom> _random;
    std::vector<Ref<IWeightCriterion>> _weightCriterion;

    std::vector<std::shared_ptr<CellProcessType>> _activeProcesses;
    std::vector<std::shared_ptr<Impact>> _scheduledImpacts;
    std::vector<Ref<ICellImpactReceiver>> _impactReceivers;
    Event<Ref<CellComponent>, const std::shared_ptr<Impact>&> _impactScheduled;
    Event<Ref<CellComponent>, const std::shared_ptr<Impact>&> _impactCancelled;
    EventDictionary<MovementHandlerType, Ref<CellComponent>, ChipMovementType> _movementStopHandlers;
    EventDictionary<MovementHandlerType, Ref<CellComponent>, ChipMovementType> _movementFinishHandlers;
    Ref<ChipComponent> _replacingByChip;
    std::shared_ptr<ImpactType> _impactToRemoveOnReplaceFinished;
};

}
