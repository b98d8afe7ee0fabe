#pragma once

#include "Core/Core.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/General/CustomRandom.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Match3/BoardInput/ChipSelectionInput.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chain/ChainDragSystem.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipContainerComponent.h"
#include "Match3/ChipGeneration/GenerationRuleChipsPreloader.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/Impacting/IHapticSystem.h"
#include "Match3/Impacting/ImpactSystem.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Levels/ILevelSelection.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/StartSequence/LevelStartNotifier.h"
#include "Match3/Teleportation/Teleport.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {

using namespace Match3::Runtime;

/// The level that the board believes it is on.
class TestLevelSelection final : public BaseBehaviour, public ILevelSelection {
public:
    int SelectedLevelIndex() const override { return index; }
    void NextLevelIndex() override { ++index; }

    int index = 0;
};

/// The level's goals, as a test sets them.
class TestGoals final : public Object, public IGoalsSystem {
public:
    const RequirementInstances& Goals() const override { return goals; }

    RequirementInstances goals;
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
    /// What every cell is made from.
    std::string cellTemplate = "Test/Cell";
};

/// A board drawn as a character map, top row first, and laid out cell by cell as a level's layout would: each cell
/// learns its place, joins the grid, and takes its level generator once the whole board is there.
///
/// A board is drawn in one of three ways, each with the systems that its tests go through; those that the board
/// only has to find are bound asleep:
///
/// - `Build`, for chains, one character a cell: a letter is a chip of that colour (R, G, B, Y); `*` a bomb, `+` a
///   plus, `@` a chip that is both, `x` a multiplier; `k` a chip that refuses chain hits; `.` an empty cell and `#`
///   a hole. The match, impact, chain and stabilisation systems are real.
/// - `BuildRows`, for falls, one token of two characters a cell:
///
///       "v. va v#"     gravity (v ^ < >, or 1 to 8 as `Direction` numbers), then what the cell holds: '.' nothing,
///       "-- vK v."     a small letter a chip of that name, a capital one a key to be carried to an exit, '#' a chip
///                      that cannot fall; "--" is a hole.
///
///   Gravity and stabilisation are real, and a chip's view is simulated by holding each of its moves until `Arrive`.
/// - `BuildGenerated`, for chip generation, one character a cell: `.` an empty cell, `-` an empty cell that the first
///   fill leaves alone, a space a hole, and a letter a cell with a chip of that kind: the colours `R`, `G` and `B`,
///   and `H`, a holder that can take another chip. The generation system reads its part of a layout, and it fills
///   the field when `Fill` enables it.
class BoardTest : public ContextTest {
protected:
    BoardTest();

    void Build(const std::vector<std::string>& rows, BoardOptions options = {});
    /// Lays out the cells and chips; gravity waits for `StartGravity`.
    void BuildRows(const std::vector<std::string_view>& rows, bool enableSideFalling = true);
    /// Lays out the board and the generation system, which has read `layout` as the value of its layout key.
    void BuildGenerated(const std::vector<std::string>& map, std::string_view layout = "{}");

    // What every drawing shares.

    /// For chains and falls: once the board's systems are there, before the first cell is, a test may add what the
    /// cells look for.
    virtual void AddBeforeCells() {}

    /// Calls `place` for every cell of the map, with its grid position and its token of `width` characters; tokens
    /// stand one character apart when they are wider than one. `hole` marks where there is no cell.
    static void ForEachCell(const std::vector<std::string_view>& rows, std::size_t width, std::string_view hole,
                            const std::function<void(Vector2Int, std::string_view)>& place);
    /// A cell of that template, placed as a layout places it: it reads its layout fields (its position and `more`,
    /// which starts with a comma), then joins the grid.
    Ref<CellComponent> PlaceCell(const std::string& cellTemplate, Vector2Int position, std::string_view more = {});
    /// Each cell takes its own generator from the level's, in the board's order.
    void FinishLevel();
    /// Binds what the board's systems ask for but a test does not exercise. Asleep, they need nothing themselves.
    template <class... Components>
    void BindAsleep() {
        (Bind(Spawn(fmt::format(R"({{"active": false, "components": [{{"type": "{}"}}]}})",
                                ShortTypeName(typeid(Components))))
                  ->template GetComponent<Components>()),
         ...);
    }
    /// Reads an object's fields from JSON.
    static void Sync(ISynchronizable& object, std::string_view json);
    static std::shared_ptr<DictionaryNode> Layout(std::string_view json);

    /// Empty at a hole.
    Ref<CellComponent> CellAt(int x, int y) const { return grid->GetCell({x, y}); }
    Ref<ChipComponent> ChipAt(int x, int y) const { return CellAt(x, y)->Chip(); }
    /// The board as it is now, a row a line, in the characters that it was drawn in; outermost chips only.
    std::vector<std::string> Picture() const;
    /// The letter of the chip's kind, '.' for none and '?' for a kind that the map has no letter for.
    char KindOf(const Ref<ChipComponent>& chip) const;
    ChipTagPtr Tag(char kind) const;
    /// No cell keeps a process running.
    bool IsBoardFree() const;

    // Chains.

    CellChain ChainOf(std::initializer_list<Vector2Int> positions) const;
    Ref<ChipComponent> MakeChip(char kind);
    /// The hits in order, each "xyT" with T one of S(imple), B(omb), P(lus) and N(one).
    static std::string HitsText(const MatchSystem::HitList& hits);
    std::shared_ptr<ImpactType> LoadImpactType(const std::string& name) const;

    // Falls.

    static Direction GravityOf(char arrow);
    Ref<CellComponent> MakeCell(Vector2Int position, Direction gravity);
    /// A chip named by a letter, or one that cannot fall for '#'.
    Ref<ChipComponent> AddChip(Ref<CellComponent> cell, char name);
    /// As a view would: every move of the chip lasts until `Arrive`.
    void HoldMovesOf(Ref<ChipComponent> chip);
    /// Joins two cells as a level layout would, with an exit object in the target cell unless told otherwise.
    Ref<Teleport> AddTeleport(Vector2Int source, Vector2Int target, bool hasSeparateOut = false);
    /// After a frame, in which the teleports have registered.
    void StartGravity();
    /// Every view that is on its way arrives.
    void Arrive();
    /// Runs frames, with every view arriving after each, until nothing falls; false if that takes too long.
    [[nodiscard]] bool Settle(int frames = 100);
    /// The board on one line, rows joined by " / ", without the gravity: a chip's first letter, '-' for a hole.
    std::string Contents() const;

    // Generation.

    /// Origin ids of the layout.
    static constexpr int RandomRuleOrigin = 1;
    static constexpr int AdvancedRuleOrigin = 2;
    static constexpr int RedOrigin = 10;
    static constexpr int GreenOrigin = 11;
    static constexpr int BlueOrigin = 12;
    static constexpr int HolderOrigin = 13;
    static constexpr int NoChipOrigin = 14;
    /// A holder that takes no generated chip.
    static constexpr int ClosedHolderOrigin = 15;

    /// Binds what the generation system and its neighbours ask for, in a new context.
    void BindServices();
    static std::string ChipTemplate(const std::string& name, const std::string& tag, std::string_view more = "");
    static Ref<ChipComponent> Template(char kind);
    void ReadLayout(std::string_view layout);
    Ref<ChipComponent> NewChip(char kind) { return GetInstantiator().Instantiate(Template(kind)); }
    /// Enables the generation system, which fills the field.
    void Fill() { generation->GetGameObject()->SetActive(true); }
    /// A rule element of the layout: its stages, and the rule's template and fields.
    static std::string RuleElement(int stages, int origin, std::string_view fields, std::string_view name = "Rule");
    /// The fields of a random rule, from (origin, weight) pairs.
    static std::string Weights(std::initializer_list<std::pair<int, int>> weights);
    static std::string RandomRule(int stages, std::initializer_list<std::pair<int, int>> weights);
    void OnChipGenerated(Ref<ChipComponent> chip, GenerationSource source);

    Ref<GridSystem> grid;
    Ref<MatchSystem> matchSystem;
    Ref<ImpactSystem> impactSystem;
    Ref<ChainDragSystem> chainDragSystem;
    Ref<FieldStabilizationSystem> stabilizationSystem;
    Ref<TestLevelSelection> levelSelection;
    Ref<TestHaptics> haptics;
    std::shared_ptr<ImpactType> chainImpact;
    std::shared_ptr<MatchingRulesChain> rules;

    std::shared_ptr<CustomRandom> random = std::make_shared<CustomRandom>(7);
    /// What every cell of a board drawn for falls is made from.
    std::string fallingCellTemplate = "Test/FallingCell";
    Ref<GravitySystem> gravity;
    std::vector<InvocationHandle> heldMoves;

    std::shared_ptr<ChipTagContainer> tagContainer;
    std::shared_ptr<LevelBuilderOriginsFactory> origins;
    std::shared_ptr<TestGoals> goals = std::make_shared<TestGoals>();
    std::shared_ptr<Level> level;
    std::shared_ptr<ChipGenerationHandlerOrder> order = std::make_shared<ChipGenerationHandlerOrder>();
    Ref<GameObject> inert;
    Ref<LevelBuilder> levelBuilder;
    Ref<ChipSelectionInput> tapInput;
    Ref<CheatPanel> cheatPanel;
    Ref<GameObject> board;
    Ref<GenerationSystem> generation;
    /// Each announced chip's kind and the number of its source, in order.
    std::vector<std::string> announced;

private:
    struct Kind {
        char letter;
        std::vector<ChipTagPtr> tags;
    };

    void UseChainKinds();
    void UseGeneratedKinds();

    /// The chips that the map draws, by letter; a chip is of the last kind whose tags it all has.
    std::vector<Kind> _kinds;
    std::string _hole = "#";
};

}
