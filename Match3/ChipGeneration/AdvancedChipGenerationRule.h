#pragma once

#include "Core/Core.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"
#include "Match3/ChipGeneration/ChipWeights.h"
#include "Match3/ChipTags/ChipTag.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTagContainer;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class LevelBuilder;
class LevelBuilderOriginsFactory;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IGoalsSystem;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Makes chips of one kind sparingly: no more than the goals ask for, and by chances that follow how many are there
/// and how near the nearest is.
class AdvancedChipGenerationRule final : public ChipGenerationRuleBase, public virtual IInitable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;

    const ChipWeights& ChipPrefabs() const { return _chipPrefabs; }

    /// In world units, within the current zone.
    float CalculateShortestDistanceToSimilarChip(Ref<CellComponent> cell) const;
    float CalculateDistanceProbability(float distance) const {
        return Math::Clamp01(_distanceProbabilityCurve.Evaluate(distance));
    }
    float CalculateProbability(int count) const {
        return Math::Clamp01(_baseProbabilityCurve.Evaluate(static_cast<float>(count)));
    }
    /// What the goals need beyond the chips that are there; unlimited if no goal wants the kind.
    void CalculateTotalChipsToGenerateFromRequirements();

private:
    static constexpr float MaxDistance = 1000;

    Ref<ChipComponent> ApplyRuleChild(Ref<CellComponent> cell, const BannedChipTags& bannedTags) override;
    void OnLevelLoaded();

    /// The most that may be in the current zone at once.
    int _maxChipsToGenerate = 0;
    ChipTagPtr _validationChipTag;
    ChipWeights _chipPrefabs;
    AnimationCurve _baseProbabilityCurve = AnimationCurve::EaseInOut(0, 0, 10, 1);
    AnimationCurve _distanceProbabilityCurve = AnimationCurve::EaseInOut(0, 0, 15, 1);

    Ref<LevelBuilder> _levelBuilder;
    Ref<IGoalsSystem> _goalsSystem;
    Ref<GridSystem> _gridSystem;
    std::shared_ptr<ChipTagContainer> _chipTagContainer;
    std::shared_ptr<LevelBuilderOriginsFactory> _originsFactory;

    int _totalChipsToGenerate = 0;
};

}
