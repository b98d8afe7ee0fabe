#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Engine/Collections/OrderedMap.h"
#include "Match3/Chain/ChainDragSystem.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"
#include "Match3/Matching/Match.h"
#include "Match3/Matching/MatchingRules.h"

namespace Kestrane::Core::Runtime::inline General {
class DataCache;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
class CellProcessType;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class BlockReason;
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class GenerationSystem;
}
namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class BaseHapticType;
class Impact;
class ImpactSystem;
class ImpactType;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ILevelSelection;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class Match;
}

namespace Kestrane::Match3::Runtime::inline Matching {

/// Turns an accepted chain into timed hits on the board, and answers what may be chained with what.
class MatchSystem final : public BaseBehaviour,
                          public IChainDragHandler,
                          public virtual IInitable,
                          public virtual IInjectable,
                          public virtual IFieldDestabilizer,
                          public virtual IDisposable {
public:
    /// `None` is a cell that only a blast reaches.
    enum class CellChipType { None, Simple, Bomb, Plus };

    struct CellImpactParameters {
        /// The pause after the hit, in seconds.
        float delay = 0;
        CellChipType cellChipType = CellChipType::None;
    };

    using HitList = OrderedMap<Ref<CellComponent>, CellImpactParameters>;

    static void Describe(Type<MatchSystem>& type);

    // A cell of the chain itself has been hit.
    Event<> OnSimpleChipImpact;
    Event<> OnBombImpact;
    Event<> OnPlusImpact;
    /// Enough cells were hit for a star; with the world position of the last.
    Event<Vector3> OnChainStarsHandled;
    // For matches that consume themselves, which dragged chains do not.
    Event<const MatchPtr&> MatchPerformed;
    Event<const MatchPtr&> MatchStartConsume;
    Event<const MatchPtr&> MatchEndConsume;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// From its first frame on. While a chain is hit, it is the cells that keep the field busy.
    bool IsStable() const override { return _isSystemStable; }
    std::string GetDebugStateDescription() const override { return {}; }

    bool IsChainDragSuccess(const CellChain& chain) override;
    void HandleChainDrag(const CellChain& chain) override;
    /// The cells that the chain would hit, in order: its own, each bomb or plus followed by its area.
    HitList ListHits(const CellChain& chain) const;

    /// A special chip goes with any other; the rest need the same colour.
    bool IsMatchable(Ref<ChipComponent> chip1, Ref<ChipComponent> chip2) const;
    ChipTagPtr FindColorChipTag(Ref<ChipComponent> chip, bool checkVisibleChildren) const;
    CellChipType GetCellChipType(Ref<CellComponent> cell) const;
    std::shared_ptr<ImpactType> GetImpactType(Ref<ChipComponent> chip) const;
    static bool IsValidChipForSwap(Ref<ChipComponent> chip);

    bool HasMatch(Vector2Int position, bool isInCurrentZone) const {
        return FindMatch(position, isInCurrentZone) != nullptr;
    }
    MatchPtr FindMatch(Vector2Int position, bool isInCurrentZone) const;
    /// The first in the current zone that the validator accepts.
    MatchPtr FindMatch(const MatchValidator& matchValidator, bool isInCurrentZone) const;
    bool HasMatches() const { return Required(_rulesInstance).HasReadyMatches(false); }
    bool HasMatchesInCurrentZone() const { return Required(_rulesInstance).HasReadyMatches(true); }
    /// Searches the current zone, once for each cache.
    std::shared_ptr<std::vector<MatchPtr>> FindMatches(DataCache& dataCache, int count);
    /// The caller performs or cancels them.
    std::vector<std::shared_ptr<Impact>> ScheduleMatchImpact(const Match& match) const;

    const std::shared_ptr<BlockReason>& MatchBlockReason() const { return _matchBlockReason; }
    const std::shared_ptr<BaseHapticType>& CommonMatchHapticType() const { return _commonMatchHapticType; }
    const std::shared_ptr<BaseHapticType>& SpecialMatchHapticType() const { return _specialMatchHapticType; }

private:
    void Awake() override;
    void LateUpdate() override;

    MatchPtr FindMatchAt(Ref<CellComponent> cell, const MatchValidator& matchValidator, bool isInCurrentZone) const;
    Ref<ChipComponent> ChooseBonusChip(int chainLength) const;
    void LeaveBonusChip(Ref<ChipComponent> bonusTemplate, Ref<CellComponent> cell);
    Routine ImpactCells(HitList hits, std::shared_ptr<ImpactType> type);

    int _cellsImpactCountForStarReward = 7;
    float _chipImpactDelay = 0.1F;
    float _plusImpactDelay = 0.1F;
    /// The pause between the last hit's own pause and the release of the board.
    float _backToGenerationDelay = 0.25F;
    Ref<ChipComponent> _plusChip;
    Ref<ChipComponent> _bombChip;
    std::shared_ptr<MatchingRulesChain> _rules;
    std::shared_ptr<ImpactType> _defaultImpactType;
    KeyValueList<ChipTagPtr, std::shared_ptr<ImpactType>> _specialImpactTypes;
    std::shared_ptr<BlockReason> _matchBlockReason;
    ChipTagPtr _multiplierChipTag;
    ChipTagPtr _bombChipTag;
    ChipTagPtr _plusChipTag;
    std::shared_ptr<CellProcessType> _matchingProcess;
    std::shared_ptr<BaseHapticType> _commonMatchHapticType;
    std::shared_ptr<BaseHapticType> _specialMatchHapticType;

    Ref<GridSystem> _grid;
    Ref<ImpactSystem> _impactSystem;
    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    Ref<ChainDragSystem> _chainDragSystem;
    Ref<GenerationSystem> _generationSystem;
    Ref<ILevelSelection> _levelSelection;
    std::shared_ptr<Instantiator> _instantiator;
    std::vector<ChipTagPtr> _colorChipTags;

    std::shared_ptr<MatchingRulesBase::Instance> _rulesInstance;
    bool _isSystemStable = false;
};

}
