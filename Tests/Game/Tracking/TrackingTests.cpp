/*
 * Runs the tracking components against a small shop, a current level and a simulated device, then
 * compares what they sent with the expected event names, ordered keys and values. The fixture
 * binds the item, reward, price and pack containers and a session manager first; a test then
 * instantiates the tracker it examines, and some trackers report during that very call. What was
 * sent is read from `events` by index, so one extra report shifts what the later lines look at.
 * Counts are changed through the live item instances, whose values the trackers report.
 */
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/Inventory/CountedItemContainer.h"
#include "Core/Inventory/CountedItemSynchronizer.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/Saves/SaveGroup.h"
#include "Engine/Device/BuildFacts.h"
#include "Engine/Device/Device.h"
#include "Engine/Rendering/Screen.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Game/LocalSession/Match3SessionIdProvider.h"
#include "Game/Popups/OutOfMovesPopup.h"
#include "Game/Tracking/ApplicationLaunchTracking.h"
#include "Game/Tracking/LevelStartedTrackingEvent.h"
#include "Game/Tracking/OutOfMovesResultTrackingEvent.h"
#include "Game/Tracking/ProductPackPurchaseTrackingEvent.h"
#include "Game/Tracking/SessionTrackingEvents.h"
#include "Tests/Game/ServicesTest.h"

namespace Kestrane::Tests {
namespace {

using Keys = std::vector<std::string>;

class TrackingTest : public ServicesTest {
protected:
    TrackingTest() {
        // A `#Name` refers to another object of the same content. `Gems` costs 30 of `Soft` while
        // `Gift` has no price, which gives the purchase test both cases. The start count of 100
        // for `Soft` is relied on by the expected values below.
        WriteContent("TestShop.assets.json", R"({
            "Soft": {"type": "CountedItem", "id": "test.shop.soft", "_id": "soft", "_startCount": 100, "_maxCount": 100000},
            "Hard": {"type": "CountedItem", "id": "test.shop.hard", "_id": "hard", "_startCount": 5, "_maxCount": 100000},
            "Gem": {"type": "Reward", "id": "test.shop.gem", "_item": "#Hard"},
            "Cost": {"type": "Price", "id": "test.shop.cost", "_item": "#Soft", "_count": 30},
            "Gems": {"type": "ProductPack", "id": "test.shop.gems", "_rewards": ["#Gem"], "_price": "#Cost"},
            "Gift": {"type": "ProductPack", "id": "test.shop.gift", "_rewards": ["#Gem"]},
            "Items": {"type": "CountedItemContainer", "id": "test.shop.items", "_objects": ["#Soft", "#Hard"]}})");
        BindLevels();
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        BindNewComponent<DataVariablesManager>();
        // The inner call binds the container's list, `Soft` and `Hard`, and hands the bound result
        // to the synchronizer, which is itself bound under its interface. An item left out of
        // `Items` would not be handed on.
        Bind<ISynchronizer<std::shared_ptr<CountedItem>>>(
            std::make_shared<CountedItemSynchronizer>(Bind(Shop<CountedItemContainer>("Items")->GetAssets())));
        items = BindNewComponent<CountedItemInstanceContainer>();
        BindNewComponent<RewardInstanceContainer>();
        BindNewComponent<PriceInstanceContainer>();
        packs = BindNewComponent<ProductPackInstanceContainer>();
        // Two bindings of one type need an id to be told apart. These are the item assets; the
        // counts live in the instances that `Held` returns.
        Bind(Shop<CountedItem>("Soft"), "SoftCurrency");
        Bind(Shop<CountedItem>("Hard"), "HardCurrency");
        // The limit of 60 is what the session test oversteps by passing 61 seconds.
        sessions = Bind(Instantiate<LocalSessionManager>(
            R"({"components": [{"type": "LocalSessionManager", "_sessionExpiredTime": 60}]})"));
    }

    template <class T>
    static std::shared_ptr<T> Shop(const std::string& name) {
        return Assets::Load<T>("TestShop#" + name);
    }

    // Returns the live instance by reference, so setting its count changes what the trackers
    // report.
    CountedItem::Instance& Held(const std::string& name) { return *items->GetInstance(Shop<CountedItem>(name)); }

    Ref<CountedItemInstanceContainer> items;
    Ref<ProductPackInstanceContainer> packs;
    Ref<LocalSessionManager> sessions;
};

TEST_F(TrackingTest, ALaunchReportsTheDeviceBeforeAnySessionHasBegun) {
    // Offset, screen and network are set before the tracker exists, because its event is already
    // recorded when Instantiate returns. A screen of 300 by 400 pixels at 100 per inch is 3 by 4
    // inches, hence the diagonal of 5.
    clock->SetUtcOffset(TimeSpan::FromHours(-5));
    Screen::SetSize({300, 400});
    Screen::SetDpi(100);
    Services::Get<DesktopDevice>().SimulateReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Instantiate(R"({"components": [{"type": "ApplicationLaunchTracking"}]})");

    ASSERT_EQ(events.size(), 1U);
    const RecordedEvent& launch = events[0];
    EXPECT_EQ(launch.name, "ce_app_launch");
    EXPECT_EQ(launch.Keys(),
              (Keys{"internet_mode", "time_zone", "version", "diagonal", "UDID", "country", "session_unique_id"}));
    EXPECT_EQ(launch.Get<std::string>("internet_mode"), "wi-fi");
    EXPECT_EQ(launch.Get<std::string>("time_zone"), "-05:00:00");
    EXPECT_EQ(launch.Get<std::string>("version"), Services::Get<BuildFacts>().version);
    EXPECT_EQ(launch.Get<std::string>("diagonal"), "5");
    EXPECT_EQ(launch.Get<std::string>("UDID"), Services::Get<IDevice>().UniqueIdentifier());
    EXPECT_EQ(launch.Get<std::string>("country"), "en-US");
    // The key is sent even without a session, with the empty GUID as its value.
    EXPECT_EQ(launch.Get<std::string>("session_unique_id"), EmptyGuid);

    // The remaining network states are read from the static getter, which needs no second launch
    // event.
    for (const auto& [reachability, text] : {std::pair(NetworkReachability::NotReachable, "none"),
                                             {NetworkReachability::ReachableViaCarrierDataNetwork, "3g/4g/5g"}}) {
        Services::Get<DesktopDevice>().SimulateReachability(reachability);
        EXPECT_EQ(ApplicationLaunchTracking::GetNetworkType(), text);
    }
    Screen::SetDpi(0);
    EXPECT_EQ(ApplicationLaunchTracking::GetScreenDiagonal(), 0) << "an unknown density gives no diagonal";
}

TEST_F(TrackingTest, ASessionIsReportedAtItsStartAndEndWithTheTrackedItems) {
    // The two lists name the same items in opposite order, so the key checks show that the item
    // keys follow the list. The keys are the items' `_id` values, such as "soft", and not the
    // object names.
    Instantiate(R"({"components": [
        {"type": "SessionStartTrackingEvent", "_itemsAmountToTrack": ["TestShop#Soft", "TestShop#Hard"]},
        {"type": "SessionEndTrackingEvent", "_itemsAmountToTrack": ["TestShop#Hard", "TestShop#Soft"]}]})");
    // The start event carries this level and the 100 soft held before the change to 70, so it is
    // sent no earlier than this call and no later than the frame after it.
    MakeLevelCurrent();
    Pass(1.0 / 60);
    Held("Soft").SetCount(70);
    // Passing 61 seconds oversteps the limit and ends the session. The reported duration is still
    // about 60, so the time beyond the limit is not counted.
    Pass(61);

    ASSERT_EQ(events.size(), 2U);
    const RecordedEvent& start = events[0];
    const RecordedEvent& end = events[1];
    EXPECT_EQ(start.name, "ce_session_start");
    EXPECT_EQ(start.Keys(), (Keys{"level", "sessions", "session_unique_id", "soft", "hard"}));
    EXPECT_EQ(start.Get<std::string>("level"), "Third");
    EXPECT_EQ(start.Get<int>("sessions"), 1);
    EXPECT_EQ(start.Get<int>("soft"), 100);
    EXPECT_EQ(end.name, "ce_session_ends");
    EXPECT_EQ(end.Keys(), (Keys{"level", "sessions", "session_unique_id", "hard", "soft", "duration"}));
    // The shared id is what ties an end to its start.
    EXPECT_EQ(end.Get<std::string>("session_unique_id"), start.Get<std::string>("session_unique_id"));
    EXPECT_EQ(end.Get<int>("soft"), 70);
    EXPECT_NEAR(end.Get<float>("duration"), 60, 0.1);
}

TEST_F(TrackingTest, APurchaseReportsItsPriceAndTheCurrenciesBeforeTheirLatestChange) {
    const auto paid = packs->GetInstance(Shop<ProductPack>("Gems"));
    const auto tracker = Instantiate<ProductPackPurchaseTrackingEvent>(
        R"({"components": [{"type": "ProductPackPurchaseTrackingEvent"}]})");
    MakeLevelCurrent();
    // Gives the gems a change before the purchase. `Hard` goes from 5 to 8 here and rises again by
    // the pack's reward, so the reported 8 is the count just before the reward. `Soft` drops from
    // 100 to 70 by the price, and 100 is reported.
    Held("Hard").SetCount(8);
    paid->Purchase();

    ASSERT_EQ(events.size(), 1U);
    const RecordedEvent& purchase = events[0];
    EXPECT_EQ(purchase.name, "ce_purchase");
    EXPECT_EQ(purchase.Keys(),
              (Keys{"price_currency", "price_value", "level", "coins", "gems", "pack", "session_unique_id"}));
    EXPECT_EQ(purchase.Get<std::string>("price_currency"), "soft");
    EXPECT_EQ(purchase.Get<int>("price_value"), 30);
    EXPECT_EQ(purchase.Get<int>("coins"), 100) << "the price is paid before the pack counts as bought";
    EXPECT_EQ(purchase.Get<int>("gems"), 8) << "the pack's gem is given before it counts as bought";
    // The pack is reported by its object name, while the currency above is reported by the item's
    // `_id`.
    EXPECT_EQ(purchase.Get<std::string>("pack"), "Gems");

    // Calls the handler directly, so nothing is paid or given. A pack without a price is reported
    // with an empty currency and a value of -1.
    tracker->OnProductPackPurchased(packs->GetInstance(Shop<ProductPack>("Gift")));
    EXPECT_EQ(events.at(1).Get<std::string>("price_currency"), "");
    EXPECT_EQ(events.at(1).Get<int>("price_value"), -1);

    // The fixture still holds the containers and the pack after this, so both can be used, and
    // neither the count change nor the purchase call may add a third event.
    DisposeContext();
    Held("Soft").SetCount(0);
    paid->Purchase();
    EXPECT_EQ(events.size(), 2U) << "a disposed tracker hears nothing";
}

TEST_F(TrackingTest, ALevelStartIsReportedToThePublisherFirst) {
    const auto provider =
        Bind(Instantiate<Match3SessionIdProvider>(R"({"components": [{"type": "Match3SessionIdProvider"}]})"));
    // The provider is bound and the level is current before the tracker is created, since its
    // event is recorded during Instantiate.
    MakeLevelCurrent();
    Instantiate(R"({"components": [{"type": "LevelStartedTrackingEvent", "_eventName": "level_start",
        "_levelNameParamName": "level_name"}]})");

    ASSERT_EQ(events.size(), 1U);
    const RecordedEvent& start = events[0];
    EXPECT_EQ(start.name, "level_start");
    // The event name and the first key come from the component's fields; the other three keys are
    // not named in its content.
    EXPECT_EQ(start.Keys(), (Keys{"level_name", "Match3_level_unique_id", "session_unique_id", "level_chain"}));
    EXPECT_EQ(start.Get<std::string>("level_name"), "Third");
    EXPECT_EQ(start.Get<std::string>("Match3_level_unique_id"), provider->GUID());
    EXPECT_EQ(start.Get<std::string>("level_chain"), "Pack");
    std::vector<std::string> lines;
    // The publisher's report is visible here through the log. The message is matched word for
    // word, so a change to its text or its parameter count breaks this test.
    for (const LogEntry& entry : LogEntries()) {
        lines.push_back(entry.message);
    }
    EXPECT_THAT(lines, testing::Contains("Pebblekit.OnGameStarted event sended with parameters: 2"));
}

TEST_F(TrackingTest, EachClosingOfTheOutOfMovesPopupIsReportedWithTheCoinsBeforeTheLastChange) {
    MakeLevelCurrent();
    Bind(Instantiate<Match3SessionIdProvider>(R"({"components": [{"type": "Match3SessionIdProvider"}]})"));
    // No goals means that no key is made from `goal_{0}`, which is why the expected keys hold
    // none.
    Bind<IGoalsSystem>(Ref<IGoalsSystem>(GetInstantiator().InstantiateComponentOnNewGameObject<NoGoalsSystem>()));
    // Asleep, so that only its decision is read: it stays at closing.
    Bind<Popup>(Ref<Popup>(
        Spawn(R"({"active": false, "components": [{"type": "OutOfMovesPopup"}]})")->GetComponent<OutOfMovesPopup>()));
    const auto tracker = Instantiate<OutOfMovesResultTrackingEvent>(R"({"components": [{"type":
        "OutOfMovesResultTrackingEvent", "_eventName": "out_of_moves", "_decisionParamName": "decision",
        "_levelNameParamName": "level", "_goalParamNameFormat": "goal_{0}", "_softCurrencyParamName": "coins"}]})");

    // Two changes, 100 to 90 and 90 to 80, tell the count before the last change, 90, from both
    // the opening count and the current one.
    Held("Soft").SetCount(90);
    Held("Soft").SetCount(80);
    // Disabling the tracker stands for closing the popup and sends the report. The change to 10
    // falls while it is disabled, so the second report must give 10, and not the 80 that preceded
    // that change.
    tracker->SetEnabled(false);
    Held("Soft").SetCount(10);
    tracker->SetEnabled(true);
    tracker->SetEnabled(false);

    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].name, "out_of_moves");
    EXPECT_EQ(events[0].Keys(),
              (Keys{"decision", "level", "Match3_level_unique_id", "session_unique_id", "message_number", "coins"}));
    EXPECT_EQ(events[0].Get<std::string>("decision"), "close");
    EXPECT_EQ(events[0].Get<int>("coins"), 90);
    EXPECT_EQ(events[1].Get<int>("coins"), 10) << "an opening without changes reports the count it opened with";
    EXPECT_EQ(events[1].Get<int>("message_number"), 1) << "a closing decision starts the count again";
}

TEST_F(TrackingTest, AnItemWhoseIdIsAlreadyAKeyStopsTheEventFromBeingSent) {
    // The `_id` becomes a key of the event, and "level" is already one of the session event's own
    // keys.
    WriteContent("TestClash.asset.json", R"({"type": "CountedItem", "id": "test.clash", "_id": "level"})");
    const auto tracker = Instantiate<SessionStartTrackingEvent>(
        R"({"components": [{"type": "SessionStartTrackingEvent", "_itemsAmountToTrack": ["TestClash"]}]})");
    MakeLevelCurrent();
    // Called directly so that the error reaches the test. The duplicate is refused before anything
    // is sent, so not even a partial event is recorded.
    EXPECT_THROW(tracker->TrackEvent(), ArgumentError);
    EXPECT_TRUE(EventsNamed("ce_session_start").empty());
}

}
}
