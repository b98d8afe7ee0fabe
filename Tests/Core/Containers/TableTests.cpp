/*
 * Exercises two containers: a list of key and value pairs that tolerates repeated keys, and a
 * container with a fixed capacity. The pair list is tested in code and also through a behaviour
 * whose table is read from content. Failed lookups and changes made during iteration are expected
 * to throw, while a full container answers with false.
 */
#include "Core/Base/BaseBehaviour.h"
#include "Core/Containers/FixedSizeContainer.h"
#include "Core/Containers/KeyValueList.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

using KeyValueListTest = EngineTest;

// Gives the content loader a field to fill, so that parsing and reference binding of a table can
// be tested on a spawned object.
class TableHolder final : public BaseBehaviour {
public:
    static void Describe(Type<TableHolder>& type) { type.Is<BaseBehaviour>().Field("table", &TableHolder::table); }

    KeyValueList<Layer, Ref<GameObject>> table;
};

KESTRANE_TYPE(TableHolder);

TEST_F(KeyValueListTest, KeysMayRepeatAndTheFirstMatchWins) {
    KeyValueList<std::string, int> list{{"a", 1}, {"b", 2}, {"a", 3}};
    // Set overwrites the first match and leaves the second: a5, b2, a3.
    list.Set("a", 5);
    EXPECT_THAT(list.Find("a"), ElementsAre(5, 3));
    EXPECT_EQ(list.FindFirstOrDefault("c"), 0);
    EXPECT_THROW(list.Set("c", 1), ArgumentOutOfRangeError);
    EXPECT_THROW(list.At(3), ArgumentOutOfRangeError);
    EXPECT_EQ(list.Find([](const auto& pair) { return pair.second < 4; }).first, "b");

    // The list is now a5, b2, a3, a7. Remove drops just the first a, which moves a7 from index 3
    // to 2.
    list.Insert(3, {"a", 7});
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_EQ(list.IndexOf({"a", 7}), 2);
    EXPECT_TRUE(list.RemoveAll("a"));
    EXPECT_THAT(list.Keys(), ElementsAre("b"));
    EXPECT_THROW(
        for (const auto& pair
             : list) { list.Add(pair); },
        InvalidOperationError);
}

TEST_F(KeyValueListTest, AComparerDecidesLookupsByKeyAloneAndIsNotCopied) {
    // Keys are equal when their last digits are, so 11 finds the entry stored under 1. Contains
    // compares whole pairs and ignores this rule, and a copied list falls back to plain equality.
    KeyValueList<int, int> list([](const int& a, const int& b) { return a % 10 == b % 10; });
    list.Add(1, 5);

    EXPECT_EQ(list[11], 5);
    EXPECT_FALSE(list.Contains({11, 5}));
    EXPECT_FALSE(KeyValueList(list).ContainsKey(11));
}

TEST_F(KeyValueListTest, ContentWritesPairsOrTwoListsAndAClonePointsInsideItself) {
    // The second form has two keys but one value. The key left without a value is dropped and
    // logged, so Interface is missing in both passes but reported once.
    for (const std::string table :
         {R"([["Room", "."]])", R"({"_serializedKeys": ["Room", "Interface"], "_serializedValues": ["."]})"}) {
        const Ref<GameObject> object = Spawn(R"({"components": [{"type": "TableHolder", "table": )" + table + "}]}");
        const auto& list = object->GetComponent<TableHolder>()->table;

        EXPECT_EQ(list[Layer::Room], object);
        EXPECT_THAT([&] { list[Layer::Interface]; },
                    testing::ThrowsMessage<ArgumentOutOfRangeError>(testing::StrEq("The key Interface is not found")));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("[KeyValueList] Value for key 'Interface' is lost."));
    EXPECT_THROW(Spawn(R"({"components": [{"type": "TableHolder", "table": [["Room"]]}]})"), ContentError);
}

TEST(FixedSizeContainerTest, AddingTellsWhetherRoomIsLeft) {
    FixedSizeContainer<int> unique(3, true);
    // The repeated 1 is skipped, so two of three places are taken. Next, 3 takes the last place
    // and 4 is turned away.
    EXPECT_TRUE(unique.TryAdd(std::vector{1, 1, 2}));
    EXPECT_FALSE(unique.TryAdd(std::vector{3, 4}));
    EXPECT_THAT(std::vector(unique.begin(), unique.end()), ElementsAre(1, 2, 3));

    FixedSizeContainer<int> list(3);
    // All three items fit, yet the answer is false because no room is left afterwards.
    EXPECT_FALSE(list.TryAdd(std::vector{1, 2, 1}));
    list.RemoveWhere([](int item) { return item == 1; });
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(FixedSizeContainer<int>(0).TryAdd(1));
}

}
}
