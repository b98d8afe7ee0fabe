#pragma once

#include "Core/Core.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/General/CustomRandom.h"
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
#include "Match3/Grid/GridSystem.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/Impacting/IHapticSystem.h"
#include "Match3/Impacting/ImpactSystem.h"
#include "Match3/Levels/ILevelSelection.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/StartSequence/LevelStartNotifier.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {

/// The level's goals, as a test sets them.
class GenerationGoals final : public Object, public IGoalsSystem {
public:
    const RequirementInstances& Goals() const override { return goals; }

    RequirementInstances goals;
};

class GenerationLevelSelection final : public Object, public ILevelSelection {
public:
    int SelectedLevelIndex() const override { return 0; }
    void NextLevelIndex() override {}
};

class GenerationHaptics final : public Object, public IHapticSystem {
public:
    void CallHaptic(const std::shared_ptr<BaseHapticType>& /*hapticType*/) override {}
};

/// A board drawn as a character map, top row first: `.` an empty cell, `-` an empty cell that the first fill leaves
/// alone, a space a hole, and a letter a cell with a chip of that kind. The kinds are the colours `R`, `G` and `B`, and
/// `H`, a holder that can take another chip.
///
/// The board's systems are real; those that only have to be there are bound without being started. The generation
/// system reads its part of a layout, and it fills the field when `Fill` enables it.
class GenerationBoard : public ContextTest {
protected:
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

    GenerationBoard() {
        for (const char* color : {"Red", "Green", "Blue", "Holder"}) {
            tags.push_back(MakeAsset<ChipTag>(std::string("Tags/") + color,
                                              fmt::format(R"({{"type": "ChipTag", "id": "tag.{}"}})", color)));
        }
        MakeAsset<ChipComponentSettings>("Chips/Settings",
                                         R"({"type": "ChipComponentSettings", "id": "chips.settings"})");
        for (const char* color : {"Red", "Green", "Blue"}) {
            WriteContent(fmt::format("Chips/{}.template.json", color), ChipTemplate(color, color));
        }
        WriteContent("Chips/Holder.template.json",
                     ChipTemplate("Holder", "Holder", R"(, {"type": "ChipContainerComponent"})"));
        WriteContent("Chips/ClosedHolder.template.json",
                     ChipTemplate("ClosedHolder", "Holder",
                                  R"(, {"type": "ChipContainerComponent", "_containsChipOnGeneration": false})"));
        WriteContent("Chips/Nothing.template.json", R"({"name": "Nothing"})");
        WriteContent("Rules/Random.template.json",
                     R"({"name": "Random", "components": [{"type": "RandomChipGenerationRule"}]})");
        WriteContent("Rules/Advanced.template.json",
                     R"({"name": "Advanced", "components": [{"type": "AdvancedChipGenerationRule"}]})");
        WriteContent("Board/Cell.template.json", R"({"name": "Cell", "components": [
            {"type": "CellComponent", "_container": "."}, {"type": "ChipContainerComponent"}]})");

        tagContainer = MakeAsset<ChipTagContainer>("Tags/All", R"({"type": "ChipTagContainer", "id": "tags.all",
            "_objects": ["Tags/Red", "Tags/Green", "Tags/Blue", "Tags/Holder"]})");
        origins = MakeAsset<LevelBuilderOriginsFactory>(
            "Board/Origins",
            fmt::format(
                R"({{"type": "LevelBuilderOriginsFactory", "id": "board.origins", "_originsDictionary": [
                [{}, "Rules/Random"], [{}, "Rules/Advanced"], [{}, "Chips/Red"], [{}, "Chips/Green"],
                [{}, "Chips/Blue"], [{}, "Chips/Holder"], [{}, "Chips/Nothing"], [{}, "Chips/ClosedHolder"]]}})",
                RandomRuleOrigin, AdvancedRuleOrigin, RedOrigin, GreenOrigin, BlueOrigin, HolderOrigin, NoChipOrigin,
                ClosedHolderOrigin));
        MakeAsset<MatchingRulesChain>("Board/Rules",
                                      R"({"type": "MatchingRulesChain", "id": "board.rules", "_minChainLength": 2})");
        level = MakeAsset<Level>("Board/Level", R"({"type": "Level", "id": "board.level"})");
    }

    /// Binds what the board's systems ask for, in a new context.
    void BindServices() {
        Bind(tagContainer);
        Bind(origins);
        Bind<ICustomRandom>(random, "Random");
        Bind(std::vector<ChipTagPtr>{Tag('R'), Tag('G'), Tag('B')}, "ColorChipTags");
        Bind<IGoalsSystem>(goals);
        Bind<ILevelSelection>(std::make_shared<GenerationLevelSelection>());
        Bind<IHapticSystem>(std::make_shared<GenerationHaptics>());

        // Present, but never started: nothing here relies on what they do.
        if (inert) {
            inert->DestroyImmediate();
        }
        inert = GameObject::Create("Inert");
        inert->SetActive(false);
        levelBuilder = Bind(inert->AddComponent<LevelBuilder>());
        Bind(inert->AddComponent<FieldStabilizationSystem>());
        Bind(inert->AddComponent<ImpactSystem>());
        Bind(inert->AddComponent<ChainDragSystem>());
        Bind(inert->AddComponent<LevelStartNotifier>());
        Bind(inert->AddComponent<LevelResourcesPreloader>());
        Bind(inert->AddComponent<GameControlsSystem>());
        Bind(inert->AddComponent<Match3CameraAligner>());
        tapInput = Bind(inert->AddComponent<ChipSelectionInput>());
        cheatPanel = Bind(inert->AddComponent<CheatPanel>());
    }

    static std::string ChipTemplate(const std::string& name, const std::string& tag, std::string_view more = "") {
        return fmt::format(R"({{"name": "{}", "components": [
            {{"type": "ChipComponent", "_settings": "Chips/Settings"}},
            {{"type": "ChipTagsComponent", "_tags": ["Tags/{}"]}}, {{"type": "ChipStatusController"}}{}]}})",
                           name, tag, more);
    }

    ChipTagPtr Tag(char kind) const {
        switch (kind) {
            case 'R': return tags[0];
            case 'G': return tags[1];
            case 'B': return tags[2];
            default: return tags[3];
        }
    }

    static Ref<ChipComponent> Template(char kind) {
        const char* name = kind == 'R' ? "Red" : kind == 'G' ? "Green" : kind == 'B' ? "Blue" : "Holder";
        return Assets::Load<GameObject>(std::string("Chips/") + name)->GetComponent<ChipComponent>();
    }

    /// Lays out the board and the generation system, which has read `layout` as the value of its layout key.
    void Build(const std::vector<std::string>& map, std::string_view layout = "{}") {
        const int height = static_cast<int>(map.size());
        const int width = static_cast<int>(map.front().size());
        BindServices();
        BindSceneComponents<GridSystem, GridZoneSystem, MatchSystem, GenerationSystem, GenerationRuleChipsPreloader>();
        // The zone and match systems are only asked questions, so they stay asleep; the cells and chips are awake.
        board = Instantiate(fmt::format(R"({{"name": "Board", "children": [
            {{"name": "Systems", "active": false, "components": [
                {{"type": "GridZoneSystem"}}, {{"type": "MatchSystem", "_rules": "Board/Rules"}}]}},
            {{"name": "Grid", "components": [
                {{"type": "GridSystem", "_width": {}, "_height": {}, "_cellWidth": 1, "_cellHeight": 1}}]}}]}})",
                                        width, height));
        grid = board->GetComponentInChildren<GridSystem>(Inactive::Include);
        matchSystem = board->GetComponentInChildren<MatchSystem>(Inactive::Include);
        generation = Instantiate<GenerationSystem>(R"({"name": "Generation", "active": false, "components": [
            {"type": "GenerationSystem", "_rulesHandler": "."}, {"type": "GenerationRuleChipsPreloader"}]})");

        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x) {
                const char kind = map[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)];
                if (kind == ' ') {
                    continue;
                }
                const Vector2Int position{x, height - 1 - row};
                const Ref<CellComponent> cell = GetInstantiator()
                                                    .Instantiate(Assets::Load<GameObject>("Board/Cell"))
                                                    ->GetComponent<CellComponent>();
                // As the layout places it: the cell learns its position, then joins the grid.
                Sync(*cell, fmt::format(R"({{"gridPosition": {{"x": {}, "y": {}}}, "hasGenChip": {}}})", position.x,
                                        position.y, kind == '-' ? "false" : "true"));
                cell->OnBuildingLevelSynchronized();
                if (kind != '.' && kind != '-') {
                    cell->InsertChip(NewChip(kind), GenerationSource::PredefinedFieldInitialization);
                }
            }
        }
        // Each cell takes its own generator from the level's, in the board's order.
        for (const Ref<CellComponent>& cell : grid->Cells()) {
            cell->OnLevelBuilt();
        }
        ReadLayout(layout);
        generation->AddChipGeneratedEventHandler({this, &GenerationBoard::OnChipGenerated}, order);
    }

    /// Reads an object's fields from JSON.
    static void Sync(ISynchronizable& object, std::string_view json) {
        DeserializationState state(std::static_pointer_cast<DictionaryNode>(JsonNodeSerializer().Deserialize(json)));
        object.Sync(state);
    }

    void ReadLayout(std::string_view layout) {
        const NodePtr root = JsonNodeSerializer().Deserialize(fmt::format(R"({{"GenerationSystem": {}}})", layout));
        DeserializationState state(std::static_pointer_cast<DictionaryNode>(root));
        generation->Sync(*level, state);
    }

    Ref<ChipComponent> NewChip(char kind) { return GetInstantiator().Instantiate(Template(kind)); }

    /// Enables the generation system, which fills the field.
    void Fill() { generation->GetGameObject()->SetActive(true); }

    Ref<CellComponent> CellAt(int x, int y) const { return grid->GetCell({x, y}); }

    char KindOf(Ref<ChipComponent> chip) const {
        if (!chip) {
            return '.';
        }
        for (const char kind : {'R', 'G', 'B', 'H'}) {
            if (chip->Tags()->Has(Tag(kind))) {
                return kind;
            }
        }
        return '?';
    }

    /// The board as it is drawn, outermost chips only.
    std::vector<std::string> Map() const {
        std::vector<std::string> rows;
        for (int y = grid->Height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < grid->Width(); ++x) {
                const Ref<CellComponent> cell = CellAt(x, y);
                row += cell ? KindOf(cell->Chip()) : ' ';
            }
            rows.push_back(row);
        }
        return rows;
    }

    /// A rule element of the layout: its stages, and the rule's template and fields.
    static std::string RuleElement(int stages, int origin, std::string_view fields, std::string_view name = "Rule") {
        return fmt::format(R"({{"Factory": {{}}, "Object": {{"Stage": {}, "ChipRule": {{"Factory": {}, "Object": {}}},
            "Name": "{}"}}}})",
                           stages, origin, fields, name);
    }

    /// The fields of a random rule, from (origin, weight) pairs.
    static std::string Weights(std::initializer_list<std::pair<int, int>> weights) {
        std::string items;
        for (const auto& [origin, weight] : weights) {
            items += fmt::format(R"({}{{"OriginId": {}, "Value": {}}})", items.empty() ? "" : ", ", origin, weight);
        }
        return fmt::format(R"({{"Items": [{}]}})", items);
    }

    static std::string RandomRule(int stages, std::initializer_list<std::pair<int, int>> weights) {
        return RuleElement(stages, RandomRuleOrigin, fmt::format(R"({{"chipWeights": {}}})", Weights(weights)));
    }

    void OnChipGenerated(Ref<ChipComponent> chip, GenerationSource source) {
        announced.push_back(fmt::format("{}{}", KindOf(chip), static_cast<int>(source)));
    }

    std::shared_ptr<CustomRandom> random = std::make_shared<CustomRandom>(7);
    std::shared_ptr<ChipTagContainer> tagContainer;
    std::shared_ptr<LevelBuilderOriginsFactory> origins;
    std::shared_ptr<GenerationGoals> goals = std::make_shared<GenerationGoals>();
    std::shared_ptr<Level> level;
    std::shared_ptr<ChipGenerationHandlerOrder> order = std::make_shared<ChipGenerationHandlerOrder>();
    std::vector<ChipTagPtr> tags;
    Ref<GameObject> inert;
    Ref<LevelBuilder> levelBuilder;
    Ref<ChipSelectionInput> tapInput;
    Ref<CheatPanel> cheatPanel;
    Ref<GameObject> board;
    Ref<GridSystem> grid;
    Ref<MatchSystem> matchSystem;
    Ref<GenerationSystem> generation;
    /// Each announced chip's kind and the number of its source, in order.
    std::vector<std::string> announced;
};

}
