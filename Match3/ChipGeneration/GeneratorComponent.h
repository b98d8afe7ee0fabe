#pragma once

#include "Core/Core.h"
#include "Match3/Chip/ChipMovementType.h"
#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/ChipTags/ChipTagsHashSet.h"
#include "Match3/Levels/ILevelComponentSynchronizable.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class BonusGeneratorPresenter;
class GenerationSystem;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTagContainer;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelRewardSequence;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Refills its cell whenever that is empty and at rest, with a chip whose view starts just outside the cell.
class GeneratorComponent : public BaseBehaviour,
                           public virtual ILevelComponentSynchronizable,
                           public virtual IInitable,
                           public virtual IInjectable,
                           public virtual IDisposable {
public:
    static void Describe(Type<GeneratorComponent>& type);

    Event<Ref<CellComponent>> ChipGenerated;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    std::string UniqueName() const override { return "GeneratorComponent"; }
    int Order() const override { return 0; }
    void Sync(State& state) override;
    void OnBuildingLevelSynchronized() override;
    void OnLevelBuilt() override {}

    /// Empty if the layout put it where there is no cell; then it does nothing.
    Ref<CellComponent> Cell();
    Ref<GenerationSystem> GetGenerationSystem() const { return _generation; }
    virtual ChipGenerationRuleList SpecialRules() const { return _specialRules; }
    void FindSpecialChips(std::vector<Ref<ChipComponent>>& chips) const;

    void TryGenerateChip();

protected:
    /// Empty in a scene that has none.
    Ref<LevelRewardSequence> RewardSequence() const { return _rewardSequence; }

private:
    /// How far against gravity a new chip's view starts, in world units.
    static constexpr float Offset = 1.72F;

    void OnEnable() override { WatchCell(); }
    void OnDisable() override { StopWatchingCell(); }

    void WatchCell();
    void StopWatchingCell();
    void OnChipChanged(Ref<CellComponent> /*cell*/, Ref<ChipComponent> /*previous*/) { TryGenerateChip(); }
    void OnFieldGenerated();
    void OnRewardSequencePerforming() { _applyNotAllowedChipTags = false; }
    void OnChipMoved(Ref<ChipComponent> chip, ChipMovementType type);
    void RememberColor(Ref<ChipComponent> chip);

    std::string _generatedChipPresenterStateTrigger = "OnGeneratorProduced";
    /// After this many chips, of any colours, one may not have the colour of the chip before it.
    int _sameChipsInRowLimit = 3;

    Vector2Int _containingCellGridPosition;
    ChipTagsHashSet _notAllowedChips;
    ChipGenerationRuleList _specialRules;

    Ref<LevelRewardSequence> _rewardSequence;
    Ref<GenerationSystem> _generation;
    Ref<GridSystem> _gridSystem;
    Ref<MatchSystem> _matchSystem;
    std::shared_ptr<ChipTagContainer> _chipTagContainer;

    Ref<CellComponent> _cell;
    bool _isWatchingCell = false;
    /// Produced chips that have not moved yet.
    std::vector<Ref<ChipComponent>> _subscribedChips;
    bool _applyNotAllowedChipTags = true;
    ChipTagPtr _previousColor;
    int _chipsInRowAmount = 0;
};

/// A generator whose special rules pause while the win is celebrated.
class BonusGeneratorComponent final : public GeneratorComponent {
public:
    static void Describe(Type<BonusGeneratorComponent>& type);

    void Init() override;
    void Dispose() override;

    Ref<BonusGeneratorPresenter> Presenter() const { return _presenter; }
    ChipGenerationRuleList SpecialRules() const override;

private:
    Ref<BonusGeneratorPresenter> _presenter;
};

}
