/*
 * Checks the extension helpers in small groups: hierarchy, scale, components, collections, values
 * and scroll views. Most inputs are chosen so that a near miss, such as a depth-first search or a
 * count in bytes, would give a different result. The tests share no state of their own; the scroll
 * test uses the interface fixture because it needs a canvas.
 */
#include "Core/Extensions/ComparisonTypeExtensions.h"
#include "Core/Extensions/ComponentExtensions.h"
#include "Core/Extensions/DateTimeExtensions.h"
#include "Core/Extensions/GeneralExtensions.h"
#include "Core/Extensions/IDictionaryExtensions.h"
#include "Core/Extensions/IEnumerableExtensions.h"
#include "Core/Extensions/IListExtensions.h"
#include "Core/Extensions/IntExtensions.h"
#include "Core/Extensions/ListExtensions.h"
#include "Core/Extensions/SceneObjectExtensions.h"
#include "Core/Extensions/ScrollRectExtensions.h"
#include "Core/Extensions/StringBuilderExtensions.h"
#include "Core/Extensions/StringExtensions.h"
#include "Core/Extensions/TransformExtensions.h"
#include "Core/General/EventProvider.h"
#include "Engine/Device/DeviceFacts.h"
#include "Engine/Interface/ScrollRect.h"
#include "Tests/Support/InterfaceTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, TheHierarchyIsSearchedLevelByLevel) {
    const Ref<Transform> root = Spawn(R"({"name": "R", "children": [
        {"name": "A", "children": [{"name": "B", "children": [{"name": "C"}]}]}, {"name": "B"}]})")
                                    ->GetTransform();
    const Ref<Transform> deepest = TransformExtensions::FindInChildren(root, "A/B/C");

    EXPECT_EQ(TransformExtensions::GetFullPath(deepest), "R/A/B/C");
    // Below root the path is A/B/C, and the 1 skips its first level.
    EXPECT_EQ(TransformExtensions::GetFullPath(deepest, root, 1), "B/C");
    // The arguments are reversed: root doesn't lie below deepest, so no path exists.
    EXPECT_THROW(TransformExtensions::GetFullPath(root, deepest), ArgumentError);
    // Two nodes are called B. The shallow one wins, while a depth-first search would reach A/B
    // first.
    EXPECT_EQ(TransformExtensions::FindChildRecursively(root, "B"), root->GetChild(1));
    const auto isNotA = [](Ref<Transform> node) { return node->Name() != "A"; };
    // A fails the predicate yet is listed, because of the first flag, but its subtree is not
    // entered: the B and C below it would pass and are missing. The second flag leaves out root
    // itself.
    EXPECT_THAT(TransformExtensions::EnumerateHierarchy(root, isNotA, true, false),
                ElementsAre(root->GetChild(0), root->GetChild(1)));
    // By default root is listed and a rejected node is left out along with its subtree.
    EXPECT_THAT(TransformExtensions::EnumerateHierarchy(root, isNotA), ElementsAre(root, root->GetChild(1)));
}

TEST_F(ExtensionsTest, ReparentingPreservesTheChosenScale) {
    const Ref<Transform> parent = Spawn(R"({"scale": 4})")->GetTransform();
    const Ref<Transform> world = Spawn(R"({"scale": 2})")->GetTransform();
    const Ref<Transform> local = Spawn(R"({"scale": 2})")->GetTransform();
    TransformExtensions::SetParentPreserveWorldScale(world, parent, false);
    TransformExtensions::SetParentPreserveLocalScale(local, parent, true);

    // Keeping the world scale of 2 under a parent of 4 means a local scale of 0.5; keeping the
    // local scale gives 2 * 4 = 8.
    EXPECT_EQ(world->WorldScale().x, 2);
    EXPECT_EQ(local->WorldScale().x, 8);
}

TEST_F(ExtensionsTest, OnlyANewComponentIsInitialisedOrMarkedTemporary) {
    const Ref<GameObject> object = Spawn("{}");
    const Ref<EventProvider> added = SceneObjectExtensions::EnsureTempComponentExists<EventProvider>(object);

    EXPECT_TRUE(ComponentExtensions::IsTempComponent(added));
    // The transform was there already, so it must not be marked: a temporary mark belongs to
    // components that the call itself added.
    EXPECT_FALSE(
        ComponentExtensions::IsTempComponent(SceneObjectExtensions::EnsureTempComponentExists<Transform>(object)));
    // The callback is for new components. This one exists, so a call would fail the test.
    EXPECT_EQ(SceneObjectExtensions::EnsureComponentExists<EventProvider>(object, [](auto) { ADD_FAILURE(); }), added);
}

TEST_F(ExtensionsTest, CollectionsAreEditedInPlace) {
    std::vector list{1, 2, 3, 4};
    // The 2 moves from index 1 to index 3 and those between shift down by one. A plain exchange
    // would give 1, 4, 3, 2.
    IListExtensions::SwapElementTo(list, 3, 1);
    EXPECT_THAT(list, ElementsAre(1, 3, 4, 2));
    IListExtensions::AddSorted(list, 3);
    // Two removals: the 3 from the start and the one just added.
    EXPECT_EQ(ListExtensions::RemoveAllEqual(list, 3), 2);
    // 4 is present already, and the repeated 7 is added once, so duplicates inside the argument
    // are dropped too.
    ListExtensions::AddFromListUnique(list, {4, 7, 7});
    EXPECT_THAT(list, ElementsAre(1, 4, 2, 7));
    EXPECT_THROW(IListExtensions::Fill(list, 0, 4, 5), ArgumentOutOfRangeError);

    std::vector pair{1, 2};
    IListExtensions::Shuffle(pair);
    std::string visited;
    IEnumerableExtensions::ForEach(pair, [&](int item) { visited += std::to_string(item); });
    EXPECT_EQ(visited, "21");
    // Both keys hold the value 1. The first one inserted is returned, not the smallest.
    EXPECT_EQ(IDictionaryExtensions::TryGetKey(OrderedMap<int, int>{{9, 1}, {3, 1}}, 1), 9);
}

TEST_F(ExtensionsTest, ValuesAreComparedRoundedAndWritten) {
    // The last flag makes the upper bound exclusive, so 5 lies outside 0 to 5.
    EXPECT_FALSE(GeneralExtensions::InRange(5, 0, 5, true, false));
    // The cast makes a value outside the named comparisons, which must throw instead of passing as
    // false.
    EXPECT_THROW(ComparisonTypeExtensions::IsTrue(static_cast<ComparisonType>(6), 1, 1), ArgumentError);
    // Length counts characters, not bytes: "abç" takes four bytes in UTF-8 and is still one chunk
    // of 3. The remainder forms a shorter last chunk.
    EXPECT_THAT(StringExtensions::SplitBy("abçdefg", 3), ElementsAre("abç", "def", "g"));
    // An exact fit leaves no empty chunk at the end.
    EXPECT_THAT(StringExtensions::SplitBy("abc", 3), ElementsAre("abc"));
    for (const auto& [text, chunkLength] : {std::pair{"", 3}, std::pair{"abc", 0}}) {
        const TextChunks chunks = StringExtensions::SplitBy(text, chunkLength);
        EXPECT_THROW(chunks.begin(), ArgumentError) << "the first step fails, not the call";
    }
    // 7 rounds up to 10, and 10 already lies on the five-minute grid, so it must not jump to 15.
    for (const int minute : {7, 10}) {
        EXPECT_EQ(DateTimeExtensions::Ceil({2024, 1, 1, 10, minute}, TimeSpan::FromMinutes(5)).Minute(), 10);
    }

    // Set before formatting, since German writes a decimal comma: 1536 / 1024 = 1.5 becomes
    // "1,50".
    Services::Get<DeviceFacts>().cultureName = "de-DE";
    std::string text;
    StringBuilderExtensions::AppendParameter(text, "Size", IntExtensions::ToSize(1536, IntExtensions::SizeUnits::KB));
    EXPECT_EQ(text, "Size: 1,50\n");
}

using ScrollSnapTest = InterfaceTest;

TEST_F(ScrollSnapTest, SnappingGoesByTheSizesAndStaysPutWhenTheyAreEqual) {
    // The second content stretches over its viewport, so its size delta matches the viewport's though it is wider.
    SpawnCanvas(R"({"name": "V", "rect": {"size": [200, 100]},
        "components": [{"type": "ScrollRect", "_content": "./C", "_horizontal": true, "_vertical": false}],
        "children": [{"name": "C", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [600, 100]}}]},
        {"name": "W", "rect": {"size": [200, 100]},
        "components": [{"type": "ScrollRect", "_content": "./C", "_horizontal": true, "_vertical": false}],
        "children": [{"name": "C", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "size": [200, 0]}}]})");
    const Ref<ScrollRect> wide = Find<ScrollRect>("V");
    ScrollRectExtensions::SnapTo(wide, {100, 50});
    // The content is 600 wide in a viewport of 200, which leaves 400 to scroll: 100 / 400 = 0.25.
    EXPECT_NEAR(wide->NormalizedPosition().x, 0.25F, 1e-4);
    // 900 lies beyond those 400, so the position is held at the end.
    ScrollRectExtensions::SnapTo(wide, {900, 0});
    EXPECT_NEAR(wide->NormalizedPosition().x, 1, 1e-4);

    const Ref<ScrollRect> even = Find<ScrollRect>("W");
    // The stretched content is 200 + 200 = 400 wide, but both size deltas are 200, so neither
    // target may move it.
    for (const Vector2& target : {Vector2(50, 0), Vector2(0, 0)}) {
        ScrollRectExtensions::SnapTo(even, target);
        EXPECT_EQ(even->Content()->AnchoredPosition().x, 0) << target.x;
    }
}

}
}
