/*
 * Checks when the manager may ask the player to allow notifications: after a given level is won,
 * not while they are already on, with an interval between requests and a limit on their number. A
 * fake notifications system records each popup it is handed and reports whatever state the test
 * gives it. The fixture binds the saves, the level checker and that fake before it creates the
 * manager. Progress and earlier requests are set by loading saved JSON, and time by advancing the
 * clock.
 */
#include "Core/LocalNotifications/ILocalNotificationsSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Game/LocalNotifications/SoftNotificationsManager.h"
#include "Match3/LevelCompletion/LevelCompleteChecker.h"
#include "Tests/Game/ServicesTest.h"

namespace Kestrane::Tests {

/// Lists the popups it is asked to show, and takes a second over each.
class TestNotificationsSystem final : public BaseBehaviour, public ILocalNotificationsSystem {
public:
    LocalNotificationsState LocalNotificationState() const override { return state; }
    LocalNotificationsStateNative LocalNotificationStateNative() const override {
        return LocalNotificationsStateNative::Unknown;
    }
    void RegisterProvider(Ref<ILocalNotificationProvider> /*provider*/) override {}
    void UnRegisterProvider(Ref<ILocalNotificationProvider> /*provider*/) override {}
    void UnRegisterProvider(const std::string& /*id*/) override {}
    void DisableNotifications() override { state = LocalNotificationsState::Disabled; }

    Routine RequestAuthorization(Action<> onComplete, SceneReferencePtr softNotificationsPopup) override {
        // Recorded before the wait, so the list counts popups that were opened, whether or not
        // they have finished.
        asked.push_back(std::move(softNotificationsPopup));
        co_await WaitForSeconds(1);
        onComplete();
    }

    Routine RequestAuthorizationNative(Action<> onComplete) override {
        onComplete();
        // Makes this function a coroutine although it has nothing to wait for; it completes at
        // once.
        co_return;
    }

    // Disabled to begin with, since a player who has notifications on is not asked.
    LocalNotificationsState state = LocalNotificationsState::Disabled;
    std::vector<SceneReferencePtr> asked;
};

KESTRANE_TYPE(TestNotificationsSystem, BaseBehaviour, ILocalNotificationsSystem);

namespace {

class SoftNotificationsTest : public ServicesTest {
protected:
    SoftNotificationsTest() {
        BindLevels();
        WriteContent("TestAsk.assets.json", R"({
            "AfterThird": {"type": "AbLevelRefGroup", "id": "test.ask.group", "_levels": ["TestLevels#Third"]},
            "Popup": {"type": "SceneReference", "id": "test.ask.popup", "_sceneGuid": "ask"},
            "Trigger": {"type": "SoftNotificationTrigger", "id": "test.ask.trigger", "_softNotificationsPopup": "#Popup"}})");
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        checker =
            Bind(Spawn(R"({"components": [{"type": "LevelCompleteChecker"}]})")->GetComponent<LevelCompleteChecker>());
        notifications = GetInstantiator().InstantiateComponentOnNewGameObject<TestNotificationsSystem>();
        Bind<ILocalNotificationsSystem>(Ref<ILocalNotificationsSystem>(notifications));
        // The interval is in seconds, so 3600 matches the one-hour steps of the clock in the
        // tests.
        manager = Instantiate<SoftNotificationsManager>(R"({"components": [{"type": "SoftNotificationsManager",
            "_requestInterval": 3600, "_maxRequestsCount": 3, "_requestsDisplayStartAbLevelRefGroup": "TestAsk#AfterThird"}]})");
    }

    /// Asks, and lets the popup run its course.
    void Request() {
        manager->StartRoutine(manager->RequestAuthorization(Assets::Load<SoftNotificationTrigger>("TestAsk#Trigger")));
        // Slightly longer than the second the popup takes, so a request has completed by the time
        // this returns.
        Pass(1.1);
    }

    Ref<LevelCompleteChecker> checker;
    Ref<TestNotificationsSystem> notifications;
    Ref<SoftNotificationsManager> manager;
};

TEST_F(SoftNotificationsTest, ThePlayerIsAskedAfterTheLevelsAtMostOnceAnIntervalAndAtMostSoOften) {
    Request();
    EXPECT_TRUE(notifications->asked.empty()) << "not before the third level is won";
    Load(*checker, R"({"Completed": ["test.level.third"]})");
    EXPECT_TRUE(manager->IsSoftAuthorizePossible()) << "the first request needs no wait";
    Request();
    ASSERT_EQ(notifications->asked.size(), 1U);
    EXPECT_EQ(notifications->asked[0], Assets::Load<SceneReference>("TestAsk#Popup"));

    // Only about a second has passed since the first request, so the interval turns this one down.
    Request();
    EXPECT_EQ(notifications->asked.size(), 1U);
    // The first two rounds bring the total to 2 and 3. The third comes a full hour later too, so
    // the limit alone can refuse it.
    for (int request = 0; request < 3; ++request) {
        clock->Advance(TimeSpan::FromHours(1));
        Request();
    }
    EXPECT_EQ(notifications->asked.size(), 3U) << "three requests at the most";
    EXPECT_FALSE(manager->IsSoftAuthorizePossible());
}

TEST_F(SoftNotificationsTest, NoOneIsAskedWhoHasNotificationsOnAndTheCountsAreKept) {
    Load(*checker, R"({"Completed": ["test.level.third"]})");
    notifications->state = LocalNotificationsState::Enabled;
    // The required level is already won and nothing has been asked yet, so the state alone stands
    // in the way.
    EXPECT_FALSE(manager->IsSoftAuthorizePossible());
    notifications->state = LocalNotificationsState::Disabled;
    Request();
    EXPECT_EQ(Save(*manager), R"({"PreviousRequestDate":"01/01/2024 12:00:00","RequestsCount":1})");

    // The saved date is an hour before the request above and 2 is below the limit of 3, so one
    // more request is due.
    Load(*manager, R"({"PreviousRequestDate":"01/01/2024 11:00:00","RequestsCount":2})");
    EXPECT_TRUE(manager->IsSoftAuthorizePossible());
    // The count now equals the limit, which refuses the request whatever the date.
    Load(*manager, R"({"RequestsCount":3})");
    EXPECT_FALSE(manager->IsSoftAuthorizePossible());
}

}
}
