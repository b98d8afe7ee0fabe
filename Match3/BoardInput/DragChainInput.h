#pragma once

#include "Core/GameControls/GameControl.h"
#include "Match3/BoardInput/BaseInputComponent.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"

namespace Kestrane::Engine {
class ParticleSystem;
}

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsSystem;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
class CellPresenter;
}

namespace Kestrane::Match3::Runtime::inline Chain {
class BaseChainPresenter;
class ChainDragSystem;
class ChainLineController;
}

namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}

namespace Kestrane::Match3::Runtime::inline BoardInput {

/// Builds and shows the chain under the player's finger, and hands it over for judging when the finger lifts.
class DragChainInput final : public BaseTapInput, public virtual IDisposable, public virtual IFieldDestabilizer {
public:
    static void Describe(Type<DragChainInput>& type);

    // For sounds and haptics, which outlive any one board.
    /// With the first chip's colour.
    static Event<Color>& OnChainStarted();
    /// After every release, whatever came of it.
    static Event<>& OnChainFinished();
    static Event<>& OnChipSelected();
    static Event<>& OnChipUnselected();

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    bool IsInDrag() const { return _isInDrag; }
    /// A press on a colour chip would start a chain now.
    bool IsTakingChains() const;
    bool IsStable() const override { return !_isInDrag; }
    std::string GetDebugStateDescription() const override { return "Drag Chain Input element"; }

    // What the finger does, for scripts: the same checks apply.
    void StartCellSwipe(Ref<CellPresenter> presenter) { OnCellSwipeStart(presenter); }
    void ContinueCellSwipe(Ref<CellPresenter> presenter) { OnCellSwipeContinue(presenter, {}); }
    void CompleteCellSwipe() { OnCellSwipeComplete(nullptr); }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsLocked() const;
    void OnCellSwipeStart(Ref<CellPresenter> presenter);
    void OnCellSwipeContinue(Ref<CellPresenter> presenter, Vector2 offset);
    void OnCellSwipeComplete(Ref<CellPresenter> presenter);
    void OnDragChainControlAvailabilityChanged(GameControl::State state);
    void OnChainDragFinished(const std::vector<Ref<CellComponent>>& chain, bool isAccepted);

    bool CanJoin(const Ref<CellComponent>& cell) const;
    void TryToAddNewCell(Ref<CellComponent> cell);
    void RemoveChainCells(std::size_t lastKept);
    Ref<ParticleSystem> CreateRay(const Ref<CellComponent>& from, const Ref<CellComponent>& to) const;
    void Select(const Ref<CellComponent>& cell);
    void Unselect(const Ref<CellComponent>& cell);

    /// Flies up and to the right, and removes itself.
    Ref<ParticleSystem> _rayPrefab;
    std::string _chainSelectionTriggerName = "OnChainSelection";
    std::string _chainUnselectionTriggerName = "OnChainUnselection";
    std::shared_ptr<GameControl> _isDragChainAvailable;
    std::vector<std::shared_ptr<GameControl>> _allTapAndSwapControls;
    Ref<ChainLineController> _chainLineController;
    Ref<BaseChainPresenter> _presenter;

    Ref<MatchSystem> _matchSystem;
    Ref<ChainDragSystem> _chainDragSystem;
    Ref<Instantiator> _instantiator;
    Ref<GameControlsSystem> _gameControlsSystem;
    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;

    std::vector<Ref<CellComponent>> _chain;
    /// One for each link of the chain.
    std::vector<Ref<ParticleSystem>> _rays;
    Ref<CellPresenter> _currentPresenter;
    Color _chainColor;
    bool _isInDrag = false;
    /// From a release until its chain has been judged.
    bool _isReleasing = false;
};

}
