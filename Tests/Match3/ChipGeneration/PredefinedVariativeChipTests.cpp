/*
 * Checks how placeholder chips on a board are swapped for real ones, and how the variations that
 * guide the swap are saved. The fixture writes placeholder templates, puts placeholders on the
 * bottom row and feeds a generation system its variations through the same kind of state that a
 * level is read from. The first test then reports the level as built, fills the board and looks at
 * the cells and the announcements. The second goes the other way and compares the saved JSON.
 */
#include "Core/Synchronization/SerializationState.h"
#include "Match3/ChipGeneration/PredefinedVariativeChip.h"
#include "Match3/ChipGeneration/PredefinedVariativeChipGenerationSystem.h"
#include "Tests/Match3/BoardFixture.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

class PredefinedVariativeChipTest : public BoardTest {
protected:
    // Template N carries variation id N, so the digit in a path also tells which variation its
    // placeholder asks for.
    PredefinedVariativeChipTest() {
        for (const int variation : {1, 2, 3}) {
            WriteContent(fmt::format("Chips/Placeholder{}.template.json", variation),
                         fmt::format(R"({{"name": "Placeholder", "components": [
                             {{"type": "ChipComponent", "_settings": "Chips/Settings"}},
                             {{"type": "ChipTagsComponent"}}, {{"type": "ChipStatusController"}},
                             {{"type": "PredefinedVariativeChip", "_variationId": {}}}]}})",
                                     variation));
        }
    }

    /// Puts a placeholder of each variation id into the cells of the bottom row, in order.
    void PlacePlaceholders(std::initializer_list<int> variations) {
        int x = 0;
        for (const int variation : variations) {
            const Ref<ChipComponent> placeholder = GetInstantiator().Instantiate(
                Assets::Load<GameObject>(fmt::format("Chips/Placeholder{}", variation))->GetComponent<ChipComponent>());
            CellAt(x++, 0)->InsertChip(placeholder, GenerationSource::PredefinedFieldInitialization);
        }
    }

    // The variations are entries made by Variation(), joined with commas, and end up inside a JSON
    // array. The system gets them through Sync, so it must exist before they can be read.
    Ref<PredefinedVariativeChipGenerationSystem> AddSystem(std::string_view variations) {
        BindSceneComponents<PredefinedVariativeChipGenerationSystem>();
        const auto system = Instantiate<PredefinedVariativeChipGenerationSystem>(
            R"({"name": "Variations", "components": [{"type": "PredefinedVariativeChipGenerationSystem"}]})");
        const NodePtr root = JsonNodeSerializer().Deserialize(fmt::format(
            R"({{"PredefinedVariativeChipGenerationSystem": {{"ChipsVariationCollection": [{}]}}}})", variations));
        DeserializationState state(std::static_pointer_cast<DictionaryNode>(root));
        system->Sync(*level, state);
        return system;
    }

    // The doubled braces are how fmt writes a single brace in its output.
    static std::string Variation(int id, std::initializer_list<std::pair<int, int>> weights) {
        return fmt::format(R"({{"VariationId": {}, "ChipWeights": {}}})", id, Weights(weights));
    }

    bool HoldsPlaceholder(int x) const {
        const Ref<ChipComponent> chip = CellAt(x, 0)->Chip();
        return chip && chip->GetComponent<PredefinedVariativeChip>();
    }
};

// Cells 0 and 3 ask for variation 1, cell 1 for variation 2 and cell 2 for variation 3, which the
// collection does not have.
TEST_F(PredefinedVariativeChipTest, PlaceholdersAreReplacedFromTheirVariationAndAnnouncedOnce) {
    // The board's own rule gives weight to red alone, so a blue or green chip found later must
    // come from variation 1.
    BuildGenerated({"...."},
                   fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", RandomRule(3, {{RedOrigin, 1}})));
    PlacePlaceholders({1, 2, 3, 1});
    const auto system = AddSystem(Variation(1, {{BlueOrigin, 0}, {GreenOrigin, 0}}) + ", " + Variation(2, {}));
    system->OnLevelBuilt();
    Fill();

    // Zero weights still choose; an empty variation and a missing one leave their placeholders.
    for (const int x : {0, 3}) {
        EXPECT_FALSE(HoldsPlaceholder(x));
        EXPECT_THAT(std::string(1, KindOf(CellAt(x, 0)->Chip())), testing::AnyOf("B", "G"));
    }
    EXPECT_TRUE(HoldsPlaceholder(1));
    EXPECT_TRUE(HoldsPlaceholder(2));
    ASSERT_EQ(announced.size(), 4U);
    EXPECT_THAT(announced[0], testing::EndsWith("4"));
    EXPECT_THAT(announced[1], testing::EndsWith("4"));
    EXPECT_THAT(std::vector(announced.begin() + 2, announced.end()), ElementsAre("?1", "?1"));

    // The chip is where the placeholder was, and the placeholder is gone.
    RunFrames();
    EXPECT_EQ(CellAt(0, 0)->Chip()->Cell(), CellAt(0, 0));
    // Four placeholders were placed and two replaced, so two remain. Inactive ones are counted
    // too, so a placeholder that was merely switched off would fail this.
    EXPECT_EQ(GetContext().GetComponentsInChildren<PredefinedVariativeChip>(Inactive::Include).size(), 2U);
}

TEST_F(PredefinedVariativeChipTest, VariationsAreWrittenWithoutTheirTemplates) {
    BuildGenerated({"."});
    const auto system = AddSystem(Variation(5, {{RedOrigin, 2}}));
    SerializationState saved;
    system->OnLevelSaving(*level, saved);
    // The whole text is compared, so one extra field, such as a template reference, fails the
    // test.
    EXPECT_EQ(JsonNodeSerializer().Serialize(saved.Root()),
              R"({"PredefinedVariativeChipGenerationSystem":{"ChipsVariationCollection":[)"
              R"({"VariationId":5,"ChipWeights":{"Items":[{"OriginId":-2147483648,"Value":2}]}}]}})");
}

}
}
