#include "Core/Presenters/PresenterHub.h"
#include "Engine/Interface/LayoutGroup.h"
#include "Engine/Text/Text.h"
#include "Game/Inventory/LevelPackRewardPresenters.h"
#include "Game/Inventory/PresenterFactories.h"
#include "Game/Inventory/ProductPackPresenters.h"
#include "Game/Inventory/RewardAndPricePresenters.h"
#include "Game/Inventory/RewardsCollectionPresenter.h"
#include "Tests/Game/Inventory/InventoryFixture.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// Views of rewards and items, and factories that make them.
class RewardViewTest : public InventoryViewTest {
protected:
    RewardViewTest() {
        // This template writes "x" before the count, and the next one "item x", so a text tells
        // both the template and the reward behind it.
        WriteContent("Bag/RewardView.template.json", R"({"name": "Reward", "components": [{"type": "PresenterHub"},
            {"type": "Text"}, {"type": "RewardInstanceCountPresenter", "_textFormat": "x{0}"}]})");
        WriteContent("Bag/ItemView.template.json", R"({"name": "Item", "components": [{"type": "PresenterHub"},
            {"type": "Text"}, {"type": "RewardInstanceCountPresenter", "_textFormat": "item x{0}"}]})");
        // The factories choose a template by the type of the model: a RewardInstance gets the
        // reward view, a CountedItem the item view.
        WriteContent("Bag/Factories.assets.json", R"({
            "Rewards": {"type": "RewardPresenterFactory", "id": "bag.reward-views", "_valueMap": [["RewardInstance", "Bag/RewardView"]]},
            "Items": {"type": "CountedItemPresenterFactory", "id": "bag.item-views", "_valueMap": [["CountedItem", "Bag/ItemView"]]}})");
    }

    // Makes coin rewards whose counts run from 1 to the given number. The count is thus one more
    // than the index, so "x3" can only be the reward at index 2. Zero gives an empty collection.
    static std::shared_ptr<RewardInstanceCollection> Rewards(int count) {
        std::vector<std::shared_ptr<Reward::Instance>> rewards;
        for (int index = 1; index <= count; ++index) {
            rewards.push_back(std::make_shared<Reward::Instance>(Bag<CountedItem>("Coins"), index));
        }
        return std::make_shared<RewardInstanceCollection>(rewards);
    }

    /// The texts of the views under a list, in order.
    static std::vector<std::string> Texts(const Ref<Transform>& list) {
        std::vector<std::string> texts;
        for (const Ref<Transform>& child : list->Children()) {
            // Inactive views are left out, so the result is what a player would see. An active
            // child must have a Text.
            if (child->GetGameObject()->IsActiveSelf()) {
                texts.push_back(child->GetComponent<Text>()->GetText());
            }
        }
        return texts;
    }
};

TEST_F(RewardViewTest, AListMakesOneViewForEachChosenRewardInPlaceOfItsOldOnes) {
    struct Case {
        std::string selection;
        std::vector<std::string> texts;
    };
    // All cases end with five rewards. A range includes both ends, so [1, 2] gives x2 and x3.
    // Positions past the end are passed over: [4, 9] leaves only index 4, which is x5, and index 7
    // adds nothing.
    const std::vector<Case> cases{
        {R"("_selectionType": "All")", {"x1", "x2", "x3", "x4", "x5"}},
        {R"("_selectionType": "Range", "_range": [1, 2])", {"x2", "x3"}},
        {R"("_selectionType": "Range", "_range": [4, 9])", {"x5"}},
        {R"("_selectionType": "Indexes", "_indexes": [0, 4, 7])", {"x1", "x5"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.selection);
        const Ref<RewardsCollectionPresenter> list = Instantiate<RewardsCollectionPresenter>(fmt::format(
            R"({{"components": [{{"type": "RewardsCollectionPresenter", "_rewardPresenterFactory": "Bag/Factories#Rewards",
                "_parentTransform": "./List", {}}}], "children": [{{"name": "List"}}]}})",
            test.selection));
        // The first call fills the list so that the second has something to replace. With three
        // rewards, the range [4, 9] chooses nothing at all, which must also work.
        list->Initialize(Rewards(3));
        list->Initialize(Rewards(5));
        // The frames let the views of the first list go before the remaining ones are read.
        RunFrames();
        EXPECT_EQ(Texts(list->GetTransform()->Find("List")), test.texts);
    }
}

TEST_F(RewardViewTest, AListByItemChoosesTheViewByTheRewardsItemAndHandsItTheReward) {
    const Ref<RewardsCollectionCountedItemPresenter> list = Instantiate<RewardsCollectionCountedItemPresenter>(
        R"({"components": [{"type": "RewardsCollectionCountedItemPresenter", "_rewardPresenterFactory": "Bag/Factories#Items",
            "_parentTransform": "./List"}], "children": [{"name": "List"}]})");
    list->Initialize(Rewards(2));
    // The word "item" shows that the template was chosen by the reward's item, and the number
    // shows that the view was still given the reward, since the item alone has no such count.
    EXPECT_EQ(Texts(list->GetTransform()->Find("List")), (std::vector<std::string>{"item x1", "item x2"}));
}

TEST_F(RewardViewTest, TheFailureOfferShowsItsFirstRewardLargeAndTheRestAfterAPlus) {
    const Ref<LevelFailureOfferPresenter> offer =
        Instantiate<LevelFailureOfferPresenter>(R"({"rect": {}, "components": [
        {"type": "LevelFailureOfferPresenter", "_rewardPresenterFactory": "Bag/Factories#Rewards", "_parentTransform": "./List",
         "_mainRewardPresenter": "./Main:PresenterHub", "_plusGraphic": "./Plus", "_horizontalLayoutGroup": "./List:HorizontalLayoutGroup",
         "_layoutPadding": {"left": 7}}], "children": [
        {"name": "Main", "components": [{"type": "PresenterHub"}, {"type": "Text"}, {"type": "RewardInstanceCountPresenter"}]},
        {"name": "Plus"}, {"name": "List", "rect": {}, "components": [{"type": "HorizontalLayoutGroup"}]}]})");
    const Ref<Transform> root = offer->GetTransform();
    // A single reward goes to the main view, which leaves nothing for the list and so no need for
    // a plus. The main view has no format of its own, hence a bare "1" and not "x1".
    offer->Initialize(Rewards(1));
    EXPECT_EQ(root->Find("Main")->GetComponent<Text>()->GetText(), "1");
    EXPECT_FALSE(root->Find("Plus")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Texts(root->Find("List")).empty());

    // The same offer is filled again: the first reward stays in the main view, and only the two
    // after it become list views. The list was empty before, so there are no old views to wait
    // for.
    offer->Initialize(Rewards(3));
    EXPECT_EQ(root->Find("Main")->GetComponent<Text>()->GetText(), "1");
    EXPECT_TRUE(root->Find("Plus")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Texts(root->Find("List")), (std::vector<std::string>{"x2", "x3"}));
    // The layout group itself is given no padding in the JSON, so the 7 must come from the offer's
    // _layoutPadding.
    EXPECT_EQ(root->Find("List")->GetComponent<HorizontalLayoutGroup>()->Padding().left, 7);
}

TEST_F(RewardViewTest, AFactoryByModelKeepsItsViewForTheSameTemplateAndDropsItForAnUnmappedModel) {
    // Two different items are mapped to the same template, which is what lets the test tell a
    // change of model from a change of view.
    const Ref<PresenterFactory> factory = Instantiate<PresenterFactory>(R"({"components": [{"type": "PresenterFactory",
        "_modelToPresenterMap": [{"key": "Bag#Coins", "value": "Bag/ItemView:PresenterHub"},
                                 {"key": "Bag#Gems", "value": "Bag/ItemView:PresenterHub"}]}]})");
    factory->Initialize(Bag<CountedItem>("Coins"));
    const Ref<PresenterHub> view = factory->CurrentPresenter();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetTransform()->Parent(), factory->GetTransform());
    // Neither the same item again nor another item with the same template may create a new view.
    factory->Initialize(Bag<CountedItem>("Coins"));
    factory->Initialize(Bag<CountedItem>("Gems"));
    EXPECT_EQ(factory->CurrentPresenter(), view) << "one template, one view";

    // The reward gives coins, but it is the model itself that is looked up, and no reward is a key
    // in the map.
    factory->Initialize(Bag<Reward>("TenCoins"));
    RunFrames();
    EXPECT_FALSE(factory->CurrentPresenter());
    // The test still holds its own reference, so a false value here means that the view itself was
    // destroyed, not merely forgotten by the factory.
    EXPECT_FALSE(view);
}

TEST_F(RewardViewTest, RewardAndPriceCountsAndTheirItemsReachTheirViews) {
    // The reward is shown by Count as it is, while the proxy under Item swaps it for the reward's
    // item. Item has its own hub because the views below it need that other model.
    const Ref<GameObject> rewardView = Instantiate(R"({"components": [{"type": "PresenterHub"}], "children": [
        {"name": "Count", "components": [{"type": "Text"}, {"type": "CountedItemRewardQuantityCountPresenterRichText", "_textFormat": "+{0}"}]},
        {"name": "Item", "components": [{"type": "PresenterHub"}, {"type": "CountedItemRewardInstanceItemProxy"}], "children": [
            {"name": "Name", "components": [{"type": "Text"}, {"type": "CountedItemNamePresenter"}]}]}]})");
    rewardView->GetComponent<PresenterHub>()->Initialize(
        std::make_shared<Reward::Instance>(Bag<CountedItem>("Coins"), 10));
    EXPECT_EQ(rewardView->GetTransform()->Find("Count")->GetComponent<Text>()->GetText(), "+10");
    EXPECT_EQ(rewardView->GetTransform()->Find("Item/Name")->GetComponent<Text>()->GetText(), "Coins");

    // One price feeds three kinds of view: a counter that the presenter finds by path, a count on
    // the text's own object, and an item name behind a proxy.
    const Ref<GameObject> priceView = Instantiate(R"({"components": [{"type": "PresenterHub"},
        {"type": "CountedItemPriceInstancePresenter", "_counter": "./Counter:Text", "_counterFormat": "{0} gems"}], "children": [
        {"name": "Counter", "components": [{"type": "Text"}]},
        {"name": "Plain", "components": [{"type": "Text"}, {"type": "PriceInstanceCountPresenter"}]},
        {"name": "Item", "components": [{"type": "PresenterHub"}, {"type": "PriceInstanceCountedItemProxy"}], "children": [
            {"name": "Name", "components": [{"type": "Text"}, {"type": "CountedItemNamePresenter"}]}]}]})");
    priceView->GetComponent<PresenterHub>()->Initialize(std::make_shared<Price::Instance>(Bag<Price>("GemCost")));
    EXPECT_EQ(priceView->GetTransform()->Find("Counter")->GetComponent<Text>()->GetText(), "3 gems");
    EXPECT_EQ(priceView->GetTransform()->Find("Plain")->GetComponent<Text>()->GetText(), "3");
    EXPECT_EQ(priceView->GetTransform()->Find("Item/Name")->GetComponent<Text>()->GetText(), "Gems");

    // Nothing calls Initialize here: the initializer component hands over the price asset on its
    // own. Without a counter format the plain number is shown.
    const Ref<GameObject> assetView = Instantiate(R"({"components": [{"type": "PresenterHub"},
        {"type": "CountedItemPricePresenterInitializer", "_model": "Bag#GemCost"},
        {"type": "CountedItemPricePresenter", "_counter": "./Counter:Text"}], "children": [{"name": "Counter", "components": [{"type": "Text"}]}]})");
    EXPECT_EQ(assetView->GetTransform()->Find("Counter")->GetComponent<Text>()->GetText(), "3");
}

TEST_F(RewardViewTest, APacksPriceRewardsAndSingleRewardReachTheirViewsAndAFreePackLeavesThePriceAlone) {
    // Each branch turns the pack into something else and keeps a hub for the result: Price takes
    // its price, Rewards its reward list, and Second passes on a pack instance from which one
    // reward is picked. The index counts from zero, so 1 means the second reward.
    const std::string packView = R"({"components": [{"type": "PresenterHub"}], "children": [
        {"name": "Price", "components": [{"type": "PresenterHub"}, {"type": "ProductPackPricePresenterProxy"}], "children": [
            {"name": "Count", "components": [{"type": "Text", "_text": "free"}, {"type": "PriceInstanceCountPresenter"}]}]},
        {"name": "Rewards", "components": [{"type": "PresenterHub"}, {"type": "ProductPackRewardsPresenterProxy"},
            {"type": "RewardsCollectionPresenter", "_rewardPresenterFactory": "Bag/Factories#Rewards", "_parentTransform": "./List"}],
         "children": [{"name": "List"}]},
        {"name": "Second", "components": [{"type": "PresenterHub"}, {"type": "ProductPackInstanceProxy"}], "children": [
            {"name": "Reward", "components": [{"type": "PresenterHub"}, {"type": "ProductPackSingleRewardProxy", "_rewardIndex": 1}],
             "children": [{"name": "Count", "components": [{"type": "Text"}, {"type": "RewardInstanceCountPresenter"}]}]}]}]})";
    const Ref<GameObject> paid = Instantiate(packView);
    paid->GetComponent<PresenterHub>()->Initialize(Bag<ProductPack>("Paid"));
    // The paid pack costs 3 gems and gives 10 coins, then 2 gems, so the single reward at index 1
    // shows 2.
    EXPECT_EQ(paid->GetTransform()->Find("Price/Count")->GetComponent<Text>()->GetText(), "3");
    EXPECT_EQ(Texts(paid->GetTransform()->Find("Rewards/List")), (std::vector<std::string>{"x10", "x2"}));
    EXPECT_EQ(paid->GetTransform()->Find("Second/Reward/Count")->GetComponent<Text>()->GetText(), "2");

    const Ref<GameObject> free = Instantiate(packView);
    free->GetComponent<PresenterHub>()->Initialize(Bag<ProductPack>("Free"));
    // A pack without a price hands nothing to the price view, so the text keeps its starting value
    // and does not turn into a zero.
    EXPECT_EQ(free->GetTransform()->Find("Price/Count")->GetComponent<Text>()->GetText(), "free");
    EXPECT_EQ(Texts(free->GetTransform()->Find("Rewards/List")), (std::vector<std::string>{"x2", "x10"}));
    // The free pack lists the same rewards the other way round, so index 1 is now the 10 coins.
    EXPECT_EQ(free->GetTransform()->Find("Second/Reward/Count")->GetComponent<Text>()->GetText(), "10");
}

/// A level-pack reward that the test takes.
class TestPackReward final : public Object, public ILevelPackRewardInfo {
public:
    bool IsTaken() const override { return isTaken; }
    int LevelNumber() const override { return 5; }
    // The fixture's Bag helper is protected and out of reach here, so the asset is loaded by its
    // full name. The bag must have been written before this is called.
    std::shared_ptr<ProductPack> GetProductPack() const override { return Assets::Load<ProductPack>("Bag#Free"); }

    // Sets the flag before raising the event, so a listener that asks IsTaken in its handler
    // already gets true. Writing isTaken directly changes the state without telling anyone.
    void Take() {
        isTaken = true;
        Taken.Raise(Cast<ILevelPackRewardInfo>(Shared(this)));
    }

    bool isTaken = false;
};

// A controller that answers from its public fields. Changing isAvailable raises no event, so a
// view learns of it only when it is given a controller again.
class TestPackRewards final : public Object, public ILevelPackRewardsController {
public:
    bool IsRewardsAwailable() const override { return isAvailable; }
    std::vector<std::shared_ptr<ILevelPackRewardInfo>> AllRewards() const override { return rewards; }

    bool isAvailable = true;
    std::vector<std::shared_ptr<ILevelPackRewardInfo>> rewards;
};

}

// The unnamed namespace is closed for these lines and reopened after them, so the macros expand in
// Kestrane::Tests, where the types above are still visible.
KESTRANE_TYPE(TestPackReward, Object, ILevelPackRewardInfo);
KESTRANE_TYPE(TestPackRewards, Object, ILevelPackRewardsController);

namespace {

/// Hands each reward of a level pack to a view of its own below it.
class PackRewardRows final : public BaseBehaviour, public IPresenter<LevelPackRewardInfoCollection> {
public:
    // Pairs children with rewards by position, and stops at the shorter of the two: spare rows
    // stay as they were and spare rewards are not shown. Each row that receives a reward must have
    // a PresenterHub.
    void Initialize(const std::shared_ptr<LevelPackRewardInfoCollection>& model) override {
        const std::vector<Ref<Transform>> rows = GetTransform()->Children();
        for (std::size_t index = 0; index < rows.size() && index < model->Rewards().size(); ++index) {
            rows[index]->GetComponent<PresenterHub>()->Initialize(model->Rewards()[index]);
        }
    }
};

}

KESTRANE_TYPE(PackRewardRows, BaseBehaviour, IPresenter<LevelPackRewardInfoCollection>);

namespace {

TEST_F(RewardViewTest, ALevelPacksRewardsShowWhileTheyCanBeHadAndUntilTheyAreTaken) {
    const auto controller = std::make_shared<TestPackRewards>();
    const auto first = std::make_shared<TestPackReward>();
    const auto second = std::make_shared<TestPackReward>();
    // Taken before any view exists and without an event, so its row can be hidden only by reading
    // the state when the reward is handed over.
    second->isTaken = true;
    controller->rewards = {first, second};
    // The controller is split into rewards under All, and PackRewardRows gives the first to One
    // and the second to Two. Inside One the reward becomes its pack, the pack becomes its reward
    // list, and the list becomes views.
    const Ref<GameObject> view = Instantiate(R"({"components": [{"type": "PresenterHub"}], "children": [
        {"name": "Available", "components": [{"type": "LevelPackRewardsControllerIsAvailableActivitySetter"}]},
        {"name": "All", "components": [{"type": "PresenterHub"}, {"type": "LevelPackRewardsControllerAllRewardsPresenter"},
            {"type": "PackRewardRows"}], "children": [
            {"name": "One", "components": [{"type": "PresenterHub"}, {"type": "LevelPackRewardIsTakenActivitySetter"},
                {"type": "LevelPackRewardProductPackPresenter"}, {"type": "ProductPackRewardsPresenterProxy"},
                {"type": "RewardsCollectionPresenter", "_rewardPresenterFactory": "Bag/Factories#Rewards", "_parentTransform": "./List"}],
             "children": [{"name": "List"}]},
            {"name": "Two", "components": [{"type": "PresenterHub"}, {"type": "LevelPackRewardIsTakenActivitySetter"}]}]}]})");
    view->GetComponent<PresenterHub>()->Initialize(controller);
    const Ref<Transform> root = view->GetTransform();
    EXPECT_TRUE(root->Find("Available")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(root->Find("All/One")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(root->Find("All/Two")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Texts(root->Find("All/One/List")), (std::vector<std::string>{"x2", "x10"})) << "the reward's pack";

    // The row must hide through the event alone, as nothing is initialized again and no frame is
    // run in between.
    first->Take();
    EXPECT_FALSE(root->Find("All/One")->GetGameObject()->IsActiveSelf());
    controller->isAvailable = false;
    // The copy is a new object that shares the same reward pointers, so the hub receives a
    // different model from the one it already has, with only the availability changed.
    view->GetComponent<PresenterHub>()->Initialize(std::make_shared<TestPackRewards>(*controller));
    EXPECT_FALSE(root->Find("Available")->GetGameObject()->IsActiveSelf());
}

}
}
