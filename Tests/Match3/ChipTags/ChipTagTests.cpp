/*
 * Checks sets of chip tags whose parents form a tree, and the way such sets are stored in layouts.
 * The fixture writes a small tree of tags as content, and the tests load tags from it by name to
 * add, find, remove, serialize and read back. A tag stands for its descendants too, which is what
 * most of the expectations turn on.
 */
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Match3/ChipTags/ChipTagSet.h"
#include "Match3/ChipTags/ChipTagSynchronizer.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

class ChipTagTest : public EngineTest {
protected:
    // Any is the parent of Color, and Color the parent of Red and Green. Any and Color are
    // abstract.
    ChipTagTest() {
        WriteContent("Test/Tags.assets.json", R"({
            "Any": {"type": "ChipTag", "id": "test.any", "_isAbstract": true},
            "Color": {"type": "ChipTag", "id": "test.color", "_isAbstract": true, "_parents": ["#Any"]},
            "Red": {"type": "ChipTag", "id": "test.red", "_parents": ["#Color"]},
            "Green": {"type": "ChipTag", "id": "test.green", "_parents": ["#Color"]},
            "All": {"type": "ChipTagContainer", "id": "test.all", "_objects": ["#Color", "#Red", "#Green"]}})");
    }

    static ChipTagPtr Tag(const std::string& name) { return Assets::Load<ChipTag>("Test/Tags#" + name); }
};

TEST_F(ChipTagTest, AGeneralTagReplacesOnlyItsFirstDescendantAndKeepsTheOthersOut) {
    ChipTagSet tags;
    EXPECT_TRUE(tags.Add(Tag("Red")));
    EXPECT_FALSE(tags.Add(Tag("Red")));
    EXPECT_TRUE(tags.Add(Tag("Green")));
    EXPECT_TRUE(tags.Add(Tag("Any")));
    EXPECT_FALSE(tags.Add(Tag("Red")));
    // Any took the place of Red, the first descendant in the set, while Green stayed although Any
    // covers it as well.
    EXPECT_THAT(tags, ElementsAre(Tag("Any"), Tag("Green")));
    EXPECT_EQ(tags.GetFirst(false), Tag("Green"));

    // A set made with false takes no abstract tags, and a refused one leaves it empty.
    ChipTagSet concrete(false);
    EXPECT_THROW(concrete.Add(Tag("Color")), ArgumentError);
    EXPECT_TRUE(concrete.IsEmpty());
}

TEST_F(ChipTagTest, AnAncestorFindsAndRemovesItsDescendants) {
    ChipTagSet tags;
    tags.Add(Tag("Green"));
    tags.Add(Tag("Red"));
    EXPECT_EQ(tags.Find(Tag("Any")), Tag("Green"));
    // The order of the argument decides, not that of the set, where Green comes first.
    EXPECT_EQ(tags.FindFirstOf(std::vector{Tag("Red"), Tag("Green")}), Tag("Red"));
    EXPECT_EQ(tags.FindFirstChildOf(Tag("Red")), nullptr);
    tags.Remove(Tag("Color"));
    EXPECT_THAT(tags, ElementsAre(Tag("Red")));
}

TEST_F(ChipTagTest, LayoutsStoreTagsByName) {
    ChipTagsHashSetSynchronizer synchronizer(Assets::Load<ChipTagContainer>("Test/Tags#All"));
    const NodePtr node = synchronizer.Serialize({Tag("Green"), Tag("Color")});
    const auto names = NodeAs<DictionaryNode>(node).GetList("ChipTags");
    EXPECT_EQ(names->GetString(0), "Green");

    // The list is shared with the node, so this edit changes what is read next. The second Green
    // is dropped on reading.
    names->AddString("Green");
    EXPECT_THAT(synchronizer.Deserialize(node).ValuesList(), ElementsAre(Tag("Green"), Tag("Color")));
    names->AddString("Mauve");
    EXPECT_THROW(synchronizer.Deserialize(node), InvalidOperationError);
    EXPECT_THROW(synchronizer.Deserialize(names), InvalidCastError);
}

TEST_F(ChipTagTest, CircularParentsDoNotLoad) {
    WriteContent("Test/Loop.assets.json", R"({
        "Tail": {"type": "ChipTag", "id": "test.tail", "_parents": ["#A"]},
        "A": {"type": "ChipTag", "id": "test.a", "_parents": ["#B"]},
        "B": {"type": "ChipTag", "id": "test.b", "_parents": ["#A"]}})");
    // Tail is outside the loop of A and B and only leads into it.
    EXPECT_THROW(Assets::Load<ChipTag>("Test/Loop#Tail"), ContentError);
}

}
}
