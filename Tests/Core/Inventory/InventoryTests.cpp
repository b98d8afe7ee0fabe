/*
 * Follows counted items, rewards and product packs through spending, buying, saving and reloading.
 * The fixture writes a small shop as assets, and Launch builds the save system and the instance
 * containers on it, so a test can restart and launch again to see what was kept. Tests work on the
 * live instances from those containers and note the events of packs and prices in a shared list.
 * The others cover the loading of rewards, the presenter, and the cheat drawer driven by a
 * scripted interface.
 */
#include "Core/Inventory/CountedItemSynchronizer.h"
#include "Core/Inventory/CountedItemsCheatPanel.h"
#include "Core/Inventory/ProductPackContainer.h"
#include "Core/Inventory/RewardCountedItemPresenter.h"
#include "Core/Inventory/RewardSynchronizationFactory.h"
#include "Tests/Core/Saves/SavingTest.h"
#include "Tests/Core/Synchronization/SyncJson.h"
#include "Tests/Support/ScriptedGui.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::Pair;

class InventoryTest : public SavingTest {
protected:
    InventoryTest() {
        // The numbers are chosen for their edges: lives start at 5 above their maximum of 3, coins
        // may reach the largest int, and 10 coins pay the price of 6 once but not twice. Paid and
        // Free give the same single life, and Free has no price.
        WriteContent("Shop.assets.json", R"({
            "CoinCount": {"type": "DataVariableAssetInt", "id": "coin-count"},
            "Lives": {"type": "CountedItem", "id": "lives", "_id": "life", "_startCount": 5, "_maxCount": 3, "_defaultProductPack": "#Paid"},
            "Coins": {"type": "CountedItem", "id": "coins", "_id": "coin", "_startCount": 10, "_maxCount": 2147483647, "_countVariableAsset": "#CoinCount"},
            "Items": {"type": "CountedItemContainer", "id": "items", "_objects": ["#Lives", "#Coins"]},
            "Life": {"type": "Reward", "id": "life", "_item": "#Lives"},
            "Cost": {"type": "Price", "id": "cost", "_item": "#Coins", "_count": 6},
            "Paid": {"type": "ProductPack", "id": "paid", "_rewards": ["#Life"], "_price": "#Cost"},
            "Free": {"type": "ProductPack", "id": "free", "_rewards": ["#Life"]}})");
    }

    template <class T>
    static std::shared_ptr<T> Shop(const std::string& name) {
        return Assets::Load<T>("Shop#" + name);
    }

    // Can be called again after Restart. The items and containers are bound before the initializer
    // that uses them, and the save group is enabled last, when the instances to be loaded are in
    // place.
    void Launch() {
        StartSaves();
        const Ref<SaveGroup> group = AddGroup();
        Bind<ISynchronizer<std::shared_ptr<CountedItem>>>(
            std::make_shared<CountedItemSynchronizer>(Bind(Shop<CountedItemContainer>("Items")->GetAssets())));
        BindNewComponent<DataVariablesManager>();
        BindNewComponent<CountedItemInstanceContainer>();
        BindNewComponent<RewardInstanceContainer>();
        BindNewComponent<ProductPackInstanceContainer>();
        Instantiate(
            R"({"components": [{"type": "CountedItemInstanceContainerInitializer", "_countedItemContainer": "Shop#Items"}]})");
        group->SetEnabled(true);
    }

    CountedItem::Instance& Held(const std::string& name) {
        return *Resolve<CountedItemInstanceContainer>()->GetInstance(Shop<CountedItem>(name));
    }

    /// The pack's instance, with its events and its price's written to `_notices`.
    std::shared_ptr<ProductPack::Instance> WatchedPack(const std::string& name) {
        auto pack = Resolve<ProductPackInstanceContainer>()->GetInstance(Shop<ProductPack>(name));
        pack->Given += [this](const auto&) { _notices.emplace_back("given"); };
        pack->Purchased += [this](const auto&) { _notices.emplace_back("purchased"); };
        // A free pack has no price to listen to.
        if (pack->GetPrice()) {
            pack->GetPrice()->PaymentFailed += [this] { _notices.emplace_back("failed"); };
        }
        return pack;
    }

    std::vector<std::string> _notices;
};

TEST_F(InventoryTest, WhatIsSpentStaysSpentAfterARestart) {
    Launch();
    EXPECT_TRUE(Held("Coins").TrySpend(4));
    Restart();
    // Lives were cut from 5 to their maximum of 3, and coins are 10 - 4 = 6. Items are saved under
    // their `_id`, not under the asset name.
    EXPECT_EQ(ReadSave("global.json"), R"({"life":{"count":3},"coin":{"count":6}})");
    Launch();
    EXPECT_EQ(Held("Coins").Count(), 6);
    // The variable tied to the coins follows their count after loading as well.
    EXPECT_EQ(
        Resolve<DataVariablesManager>()->GetVariableShared<int>(Shop<DataVariableAssetInt>("CoinCount"))->Variable(),
        6);
}

TEST_F(InventoryTest, CountsAreClampedAndAnnounced) {
    // The instance is built directly, so neither saves nor containers take part.
    CountedItem::Instance lives(Shop<CountedItem>("Lives"));
    std::vector<std::pair<int, int>> changes;
    lives.CountChanged += [&](int count, int previous) { changes.emplace_back(count, previous); };
    EXPECT_TRUE(lives.IsFull());
    lives.SetCount(7);
    lives.Receive(4);
    EXPECT_FALSE(lives.TrySpend(4));
    EXPECT_TRUE(lives.TrySpend(2));
    EXPECT_EQ(lives.FillPercent(), 33);
    // The first announcement gives -1 as the previous count. Receiving 4 at the maximum still
    // announces 3 to 3, while the failed attempt to spend 4 announces nothing. Spending 2 leaves 1
    // of 3, which is 33 percent.
    EXPECT_THAT(changes, ElementsAre(Pair(3, -1), Pair(3, 3), Pair(1, 3)));

    CountedItem::Instance coins(Shop<CountedItem>("Coins"));
    // Adding this to the 10 coins held would overflow an int, so the count must stop at the
    // maximum. Spending a negative amount succeeds but cannot lift it further.
    coins.Receive(INT_MAX);
    EXPECT_TRUE(coins.TrySpend(-5));
    EXPECT_EQ(coins.Count(), INT_MAX);
    EXPECT_TRUE(coins.IsFull());
}

TEST_F(InventoryTest, APackIsGivenOnlyWhenItIsFreeOrPaidFor) {
    Launch();
    // Makes room below the maximum of 3, so that each life received shows in the count.
    Held("Lives").SetCount(0);
    const auto paid = WatchedPack("Paid");
    EXPECT_EQ(Shop<CountedItem>("Lives")->DefaultProductPack(), paid->GetProductPack());
    paid->Purchase();
    EXPECT_FALSE(paid->CanBePayed());
    paid->Purchase();
    WatchedPack("Free")->Purchase();

    // The first purchase costs 6 of 10 coins. The 4 left cannot pay again, so the second fails and
    // takes nothing. The free pack is given without being purchased, which brings the lives to 2.
    EXPECT_THAT(_notices, ElementsAre("given", "purchased", "failed", "given"));
    EXPECT_EQ(Held("Coins").Count(), 4);
    EXPECT_EQ(Held("Lives").Count(), 2);
}

TEST_F(InventoryTest, AListenerCanHoldTheGivingBackButNotBreakIt) {
    Launch();
    Held("Lives").SetCount(0);
    const auto pack = WatchedPack("Paid");
    InvocationHandle hold;
    // Locking the handle delays the reward until it is unlocked. The price is already paid by
    // then, so "purchased" comes before "given", the reverse of an undelayed purchase.
    pack->Rewards()[0]->Receiving += [&](const auto&, const InvocationHandle& handle) { hold = handle->Lock(); };
    pack->Rewards()[0]->Received += [](const auto&) { throw FormatError("careless listener"); };
    pack->Purchase();
    EXPECT_EQ(Held("Lives").Count(), 0);
    hold->Unlock();

    EXPECT_EQ(Held("Lives").Count(), 1);
    EXPECT_THAT(_notices, ElementsAre("purchased", "given"));
    // The exception of the listener ends up in the error log, and the pack still reports that it
    // was given.
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(InventoryTest, ALoadedRewardCreditsTheItemThatItNowNames) {
    Launch();
    auto reward = Reward::Instance::Create(Shop<CountedItem>("Lives"), 1, GetInstantiator());
    LoadFromJson(R"({"item":"Coins","count":2})", {reward, &Reward::Instance::Sync});
    // Loading turned the reward into 2 coins. Its clone adds 2 more, so the 10 coins become 14.
    reward->Append(reward->Clone()).Receive();
    EXPECT_EQ(Held("Coins").Count(), 14);
    // Equality looks at the item and not at the count, which is no longer 1.
    EXPECT_TRUE(reward->Equals(Reward::Instance(Shop<CountedItem>("Coins"), 1)));
    // A clone can be appended to another reward, but receiving it on its own throws.
    EXPECT_THROW(reward->Clone()->Receive(), NullReferenceError);

    // Two keys lead to the same type. Either can be read, but "plain", the first in the map, is
    // the one written, so data stored under "older" changes its key at the next save.
    const auto factory =
        Instantiate<RewardSynchronizationFactory>(R"({"components": [{"type": "RewardSynchronizationFactory",
        "_keyTypesMap": [["plain", "RewardInstance"], ["older", "RewardInstance"]]}]})");
    const auto sync = [&](State& state) { state.SyncObject("r", reward, factory); };
    LoadFromJson(R"({"r":{"Factory":"older","Object":{"item":"Lives","count":3}}})", sync);
    EXPECT_EQ(SaveToJson(sync), R"({"r":{"Factory":"plain","Object":{"item":"Lives","count":3}}})");
    EXPECT_THROW(LoadFromJson(R"({"r":{"Factory":"unknown"}})", sync), ArgumentOutOfRangeError);
}

TEST_F(InventoryTest, ThePackListToleratesEmptyEntries) {
    Launch();
    const auto packs = Instantiate<ProductPackContainer>(
        R"({"components": [{"type": "ProductPackContainer", "_productPacks": [null, "Shop#Free"]}]})");
    // The null entry is skipped, leaving one instance for the free pack.
    EXPECT_EQ(Resolve<ProductPackInstanceContainer>()->GetInstances().size(), 1);
    EXPECT_EQ(packs->Deserialize(packs->Serialize(Shop<ProductPack>("Free"))), Shop<ProductPack>("Free"));
    // A pack that is not in this list, or a node of the wrong kind, yields null and no exception.
    EXPECT_EQ(packs->Deserialize(MakeValueNode<std::string>("paid")), nullptr);
    EXPECT_EQ(packs->Deserialize(MakeValueNode(1)), nullptr);
}

// Remembers the item it was given, so a test can tell whether the presenter reached it.
struct ShownItem final : BaseBehaviour, IPresenter<CountedItem> {
    void Initialize(const std::shared_ptr<CountedItem>& model) override { item = model; }

    std::shared_ptr<CountedItem> item;
};

KESTRANE_TYPE(ShownItem, BaseBehaviour, IPresenter<CountedItem>);

TEST_F(InventoryTest, ARewardsItemReachesTheActivePresentersBelowIt) {
    const Ref<GameObject> root = Spawn(R"({"components": [{"type": "RewardCountedItemPresenter"}], "children": [
        {"components": [{"type": "ShownItem"}]}, {"active": false, "components": [{"type": "ShownItem"}]}]})");
    root->GetComponent<RewardCountedItemPresenter>()->Initialize(
        std::make_shared<Reward::Instance>(Shop<CountedItem>("Coins"), 1));
    // Inactive objects must be asked for here, or the second child, which is expected to have
    // received nothing, would be missing from the list.
    const auto shown = root->GetComponentsInChildren<ShownItem>(Inactive::Include);
    EXPECT_EQ(shown[0]->item, Shop<CountedItem>("Coins"));
    EXPECT_EQ(shown[1]->item, nullptr);
}

TEST_F(InventoryTest, TheCheatDrawerSearchesItemsAndSetsTheirCounts) {
    Launch();
    // The panel is bound before the drawer is created.
    Bind(Spawn(R"({"active": false, "components": [{"type": "CheatPanel"}]})")->GetComponent<CheatPanel>());
    const auto drawer = Instantiate<CountedItemsCheatPanel>(R"({"components": [{"type": "CountedItemsCheatPanel"}]})");
    ScriptedGui& gui = ScriptedGui::Install();

    gui.presses = {"-1"};
    gui.edits = {{"10", "-2147483648"}};
    drawer->DrawCheatGUICountedItem({}, {});
    // The press lowers the lives from 3 to 2. The smallest int typed in for the coins leaves them
    // alone, as the next draw still shows 10.
    EXPECT_EQ(Held("Lives").Count(), 2);

    gui.shown.clear();
    gui.presses = {"+1"};
    gui.edits = {{"", "OI"}, {"10", "40"}};
    drawer->DrawCheatGUICountedItem({}, {});
    // The search ignores case and matches inside the name: "OI" finds Coins and hides Lives. The
    // typed 40 is applied before the press, which gives 41.
    EXPECT_THAT(gui.shown, ElementsAre("Search: ", "", "Coins", "10", "+1", "-1"));
    EXPECT_EQ(
        Resolve<DataVariablesManager>()->GetVariableShared<int>(Shop<DataVariableAssetInt>("CoinCount"))->Variable(),
        41);
}

}
}
