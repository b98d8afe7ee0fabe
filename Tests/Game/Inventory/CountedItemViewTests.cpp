/*
 * Checks the views that follow one counted item: its count as text, objects switched by a
 * threshold or by fullness, and its icon and name. A test builds a small object tree from JSON,
 * hands it an item from the fixture's bag, changes the count and reads the resulting text or
 * active state. The count of coins is driven through their data variable, while gems, and coins in
 * the fullness test, are set on the held instance. An item reaches a view directly, through a
 * PresenterHub, or through an initializer component.
 */
#include "Core/Presenters/PresenterHub.h"
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Game/Inventory/CountedItemPresenters.h"
#include "Tests/Game/Inventory/InventoryFixture.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using CountViewTest = InventoryViewTest;

TEST_F(CountViewTest, TheCountIsShownWithItsDeltaFormatAndPlusSign) {
    struct Case {
        std::string fields;
        int count;
        std::string text;
    };
    // The delta is added to what is shown, so 5 becomes 6. The plus sign replaces the number at
    // zero only, so 3 stays "3". The second format argument is the previous count, which on the
    // first showing equals the current one, hence "5 of 5".
    const std::vector<Case> cases{{"", 5, "5"},
                                  {R"(, "_presentedCountDelta": 1)", 5, "6"},
                                  {R"(, "_isPlusIconUsed": true)", 0, "+"},
                                  {R"(, "_isPlusIconUsed": true)", 3, "3"},
                                  {R"(, "_textFormat": "{0} of {1}")", 5, "5 of 5"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fields);
        SetCoinVariable(test.count);
        // The fields are spliced in after the type of the last component, which is why each
        // non-empty case begins with a comma.
        const Ref<Text> text = Instantiate<Text>(
            R"({"components": [{"type": "PresenterHub"}, {"type": "Text"}, {"type": "CountedItemCountPresenter")" +
            test.fields + "}]}");
        text->GetComponent<PresenterHub>()->Initialize(Bag<CountedItem>("Coins"));
        EXPECT_EQ(text->GetText(), test.text);
    }
}

TEST_F(CountViewTest, AChangeShowsTheNewAndThePreviousCount) {
    SetCoinVariable(3);
    const Ref<Text> text = Instantiate<Text>(R"({"components": [{"type": "Text"},
        {"type": "CountedItemCountPresenter", "_textFormat": "{0} was {1}"}]})");
    // Here the presenter gets its item directly, as the object has no hub. It takes 3 as its first
    // count, and that becomes the previous one when the variable changes to 7.
    text->GetComponent<CountedItemCountPresenter>()->Initialize(Bag<CountedItem>("Coins"));
    SetCoinVariable(7);
    EXPECT_EQ(text->GetText(), "7 was 3");
}

TEST_F(CountViewTest, ADisabledCountIsNotFollowedAndCountsUpFromNothingWhenEnabledAgain) {
    SetCoinVariable(4);
    const Ref<Text> text = Instantiate<Text>(R"({"components": [{"type": "Text"}, {"type": "CountedItemCountPresenter",
        "_currentValueTweener": {"_easing": "Linear", "_easingDuration": 1}, "_isPlusIconUsed": true}]})");
    const Ref<CountedItemCountPresenter> view = text->GetComponent<CountedItemCountPresenter>();
    view->Initialize(Bag<CountedItem>("Coins"));
    // The easing lasts one second, so 1.1 seconds is enough for the shown number to reach its
    // target.
    RunSeconds(1.1);
    EXPECT_EQ(text->GetText(), "4");

    view->SetEnabled(false);
    SetCoinVariable(100);
    RunSeconds(1.1);
    // The text still shows 4 although more than a full easing time has passed since the variable
    // became 100.
    EXPECT_EQ(text->GetText(), "4");
    view->SetEnabled(true);
    RunSeconds(0.5);
    // Linear easing towards 100 is near 50 after half of its second. The wide bounds leave room
    // for the length of frames.
    const int halfway = std::stoi(text->GetText());
    EXPECT_GT(halfway, 30);
    EXPECT_LT(halfway, 70);

    // Together with the 0.5 seconds above this completes the count up to 100, so the way down
    // starts from a settled number.
    RunSeconds(0.6);
    SetCoinVariable(0);
    RunSeconds(0.5);
    // The plus sign depends on the number being shown, not on the target, so it has to wait until
    // the count down ends.
    EXPECT_NE(text->GetText(), "+") << "still counting down";
    RunSeconds(0.6);
    EXPECT_EQ(text->GetText(), "+");
}

TEST_F(CountViewTest, ChildrenFollowTheThresholdConditionAndTheObjectItselfStays) {
    struct Case {
        std::string condition;
        int threshold;
        int count;
        bool active;
    };
    // The count is compared with the threshold, in that order: "Less" with threshold 2 and count 1
    // asks whether 1 < 2. The cases where both are equal separate the strict conditions from the
    // inclusive ones.
    const std::vector<Case> cases{{"More", 0, 0, false},       {"More", 0, 1, true}, {"MoreOrEqual", 0, 0, true},
                                  {"Less", 0, 0, false},       {"Less", 2, 1, true}, {"LessOrEqual", 0, 0, true},
                                  {"LessOrEqual", 0, 1, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.condition + " " + std::to_string(test.threshold) + " " + std::to_string(test.count));
        // Doubled braces are literal ones for fmt. The two single pairs take the threshold first
        // and then the condition, unlike the order in Case.
        const Ref<GameObject> view = Instantiate(fmt::format(R"({{"components": [
            {{"type": "CountedItemCountThresholdActivityPresenter", "_threshold": {}, "_activationCondition": "{}"}}],
            "children": [{{"name": "A"}}, {{"name": "B", "active": false}}]}})",
                                                             test.threshold, test.condition));
        // The gems are shared by all cases, so each view starts from zero and must react to the
        // later change. Where the case's count is also zero, the state set by Initialize has to be
        // right already.
        Held("Gems").SetCount(0);
        view->GetComponent<CountedItemCountThresholdActivityPresenter>()->Initialize(Bag<CountedItem>("Gems"));
        Held("Gems").SetCount(test.count);
        // A starts active and B inactive, so whichever state a case expects, one of the children
        // has to be switched.
        for (const Ref<Transform>& child : view->GetTransform()->Children()) {
            EXPECT_EQ(child->GetGameObject()->IsActiveSelf(), test.active) << child->Name();
        }
        EXPECT_TRUE(view->IsActiveSelf());
        view->GetComponent<CountedItemCountThresholdActivityPresenter>()->Dispose();
    }
}

TEST_F(CountViewTest, TheObjectIsActiveWhileTheFillPercentageIsInItsRange) {
    struct Case {
        std::string range;
        int count;
        bool active;
    };
    // Coins hold at most 200.
    const std::vector<Case> cases{{"[0, 0]", 1, true},
                                  {"[0, 0]", 2, false},
                                  {"[50.9, 100]", 100, true},
                                  {"[50.9, 100]", 99, false},
                                  {"[50, 100]", 200, true}};
    // Fractions are dropped from both the percentage and the bounds. 1 of 200 is 0.5 percent and
    // counts as 0, while 2 is 1 percent and falls outside [0, 0]. The bound 50.9 counts as 50, so
    // 100 coins are inside, and 99, at 49.5 percent, are not.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.range + " " + std::to_string(test.count));
        const Ref<ActivityHandlerByCountedItemFullness> view =
            Instantiate<ActivityHandlerByCountedItemFullness>(fmt::format(
                R"({{"components": [{{"type": "ActivityHandlerByCountedItemFullness", "_fullnessRange": {}}}]}})",
                test.range));
        view->Initialize(Bag<CountedItem>("Coins"));
        Held("Coins").SetCount(test.count);
        EXPECT_EQ(view->GetGameObject()->IsActiveSelf(), test.active);
        view->Dispose();
    }
}

TEST_F(CountViewTest, AHubShowsTheIconAndNameOfTheItemItsFilterLetsThrough) {
    const Ref<GameObject> view = Instantiate(R"({"components": [{"type": "PresenterHub"}], "children": [
        {"name": "Icon", "rect": {}, "components": [{"type": "Image"}, {"type": "CountedItemIconImagePresenter"}]},
        {"name": "Name", "components": [{"type": "Text"}, {"type": "CountedItemNamePresenter"}]},
        {"name": "Rich", "components": [{"type": "Text"}, {"type": "CountedItemNameRichTextPresenter"}]},
        {"name": "GemsOnly", "components": [{"type": "PresenterHub"}, {"type": "CountedItemPresenterFilter", "_item": "Bag#Gems"}],
         "children": [{"name": "Name", "components": [{"type": "Text", "_text": "none"}, {"type": "CountedItemNamePresenter"}]}]}]})");
    view->GetComponent<PresenterHub>()->Initialize(Bag<CountedItem>("Coins"));
    EXPECT_EQ(view->GetTransform()->Find("Icon")->GetComponent<Image>()->GetSprite(),
              Assets::Load<Sprite>("Art/Board/CellLight"));
    EXPECT_EQ(view->GetTransform()->Find("Name")->GetComponent<Text>()->GetText(), "Coins");
    EXPECT_EQ(view->GetTransform()->Find("Rich")->GetComponent<Text>()->GetText(), "Coins");
    // The filter accepts gems only, so the coins stop there and the name below it keeps its
    // starting text.
    EXPECT_EQ(view->GetTransform()->Find("GemsOnly/Name")->GetComponent<Text>()->GetText(), "none");
}

TEST_F(CountViewTest, AnInitializerHandsItsItemToItsHubAgainOnEachEnable) {
    const Ref<GameObject> view = Instantiate(R"({"components": [{"type": "PresenterHub"},
        {"type": "CountedItemPresenterInitializer", "_model": "Bag#Coins"}, {"type": "Text"},
        {"type": "CountedItemNamePresenter"}]})");
    const Ref<Text> text = view->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "Coins");
    // Clearing the text makes the last check meaningful: "Coins" can come back only if the item is
    // handed over again on enabling.
    text->SetText("");
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_EQ(text->GetText(), "Coins");
}

}
}
