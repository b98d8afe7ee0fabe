#pragma once

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chain/ChainDragSystem.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/IHapticSystem.h"
#include "Match3/Impacting/ImpactSystem.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Levels/ILevelSelection.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {

using namespace Match3::Runtime;

/// The level that the board believes it is on.
class TestLevelSelection final : public BaseBehaviour, public ILevelSelection {
public:
    int SelectedLevelIndex() const override { return index; }
    void NextLevelIndex() override { ++index; }

    int index = 0;
};

/// A level without goals.
class TestGoals final : public BaseBehaviour, public IGoalsSystem {
public:
    const RequirementInstances& Goals() const override { return _goals; }

private:
    RequirementInstances _goals;
};

/// Remembers the haptics asked for.
class TestHaptics final : public BaseBehaviour, public IHapticSystem {
public:
    void CallHaptic(const std::shared_ptr<BaseHapticType>& hapticType) override { played.push_back(hapticType); }

    std::vector<std::shared_ptr<BaseHapticType>> played;
};

struct BoardOptions {
    int levelIndex = 0;
    /// Bonus chips come from the generation system.
    bool withGeneration = false;
    /// JSON of further components on the match system's object, each with a leading comma.
    std::string boardComponents;
    /// JSON of children of that object, each with a leading comma.
    std::string boardChildren;
    /// JSON of settings of the zone system, each with a leading comma.
    std::string zoneSystemFields;
};

/// A board drawn as a character map, top row first, with the systems that chains go through. A letter is a chip of
/// that colour (R, G, B, Y); `*` a bomb, `+` a plus, `@` a chip that is both, `x` a multiplier; `k` a chip that
/// refuses chain hits; `.` an empty cell and `#` a hole.
class BoardTest : public ContextTest {
protected:
    BoardTest();

    void Build(const std::vector<std::string>& rows, BoardOptions options = {});

    /// Empty at a hole.
    Ref<CellComponent> At(int x, int y) const;
    CellChain ChainOf(std::initializer_list<Vector2Int> positions) const;
    Ref<ChipComponent> MakeChip(char kind);
    /// The board as it is now, in the same characters.
    std::vector<std::string> Picture() const;
    static char KindOf(const Ref<ChipComponent>& chip);
    /// The hits in order, each "xyT" with T one of S(imple), B(omb), P(lus) and N(one).
    static std::string HitsText(const MatchSystem::HitList& hits);
    /// No cell keeps a process running.
    bool IsBoardFree() const;
    std::shared_ptr<ImpactType> LoadImpactType(const std::string& name) const;

    Ref<GridSystem> grid;
    Ref<MatchSystem> matchSystem;
    Ref<ImpactSystem> impactSystem;
    Ref<ChainDragSystem> chainDragSystem;
    Ref<FieldStabilizationSystem> stabilizationSystem;
    Ref<TestLevelSelection> levelSelection;
    Ref<TestHaptics> haptics;
    std::shared_ptr<ImpactType> chainImpact;
    std::shared_ptr<MatchingRulesChain> rules;
};

}
