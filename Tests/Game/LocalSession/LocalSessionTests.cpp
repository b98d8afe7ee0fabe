/*
 * Checks the life of a play session: it begins once a level is current, ends after sixty idle
 * seconds or when focus is lost, and begins again on a touch or when focus returns. The fixture
 * writes each start and end into a list together with the session's number, and the tests take
 * that list after moving time, input or focus. The order and number of events are thus checked,
 * not just the final state. The last test covers the separate id of the match-3 scene and the
 * cheat panel that shows both ids.
 */
#include "Core/Canvases/ScreenController.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/Debug/DebugPropertiesSystem.h"
#include "Core/Debug/DebugStatesSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Engine/Input/Input.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Game/LocalSession/Match3SessionIdProvider.h"
#include "Game/Tracking/SessionIdCheatPanels.h"
#include "Tests/Game/ServicesTest.h"
#include "Tests/Support/ScriptedGui.h"

namespace Kestrane::Tests {
namespace {

using testing::Contains;

class LocalSessionTest : public ServicesTest {
protected:
    LocalSessionTest() {
        BindLevels();
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        manager = Bind(Instantiate<LocalSessionManager>(
            R"({"components": [{"type": "LocalSessionManager", "_sessionExpiredTime": 60}]})"));
        manager->SessionStart += [this] { notes.push_back("start " + std::to_string(manager->SessionAmount())); };
        manager->SessionEnds += [this] { notes.push_back("end " + std::to_string(manager->SessionAmount())); };
    }

    // A whole tap, released at once, so no press is left held while the idle time runs.
    static void Touch() {
        Input::ReportPress({10, 10});
        Input::ReportRelease();
    }

    // Empties the list as it returns it, so each check sees only what happened since the one
    // before.
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    Ref<LocalSessionManager> manager;
    std::vector<std::string> notes;
};

TEST_F(LocalSessionTest, ASessionBeginsWithALevelAndEndsOnceAfterTheIdleTimeSinceTheLastTouch) {
    Touch();
    Pass(5);
    EXPECT_TRUE(TakeNotes().empty()) << "nothing is played before a level is current";
    MakeLevelCurrent();
    Pass(1.0 / 60);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"start 1"});
    const std::string first = manager->GUID();
    EXPECT_NE(first, EmptyGuid);

    // The touch at 50 seconds restarts the idle time. After 59.9 more the session is 109.9 seconds
    // old and still open; the next 0.2 take the idle time to 60.1 and end it.
    Pass(50);
    Touch();
    Pass(59.9);
    EXPECT_TRUE(TakeNotes().empty());
    Pass(0.2);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"end 1"});
    Pass(30);
    EXPECT_TRUE(TakeNotes().empty()) << "without a touch no session begins";

    Touch();
    Pass(1.0 / 60);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"start 2"});
    EXPECT_NE(manager->GUID(), first);
}

TEST_F(LocalSessionTest, LosingFocusEndsTheSessionOnceAndRegainingItBeginsAnother) {
    Application::ReportFocus(false);
    Application::ReportFocus(true);
    Pass(1);
    EXPECT_TRUE(TakeNotes().empty()) << "without a level there is no session to end";

    MakeLevelCurrent();
    Pass(1);
    Application::ReportFocus(false);
    // Read after the session has ended and compared below with the id of the next one.
    const std::string ended = manager->GUID();
    // Longer than the idle limit, to show that a session already ended by the loss of focus does
    // not end again.
    Pass(70);
    Application::ReportFocus(true);
    Pass(1.0 / 60);
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"start 1", "end 1", "start 2"}));
    EXPECT_NE(manager->GUID(), ended);

    // Here the idle time runs out first, so the loss of focus that follows has nothing left to
    // end.
    Pass(61);
    Application::ReportFocus(false);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"end 2"}) << "an expired session does not end again";
}

TEST_F(LocalSessionTest, ADurationIsTheWholeTimeSinceTheStartAcrossMidnightAndPastADay) {
    // Set before a level is current, so the session starts one minute before midnight.
    clock->SetUtcNow({2024, 1, 1, 23, 59, 0});
    MakeLevelCurrent();
    RunFrames();
    // From 23:59 to 00:01 is 120 seconds, and to 00:59 a day later is 25 hours, or 90000 seconds.
    // A duration that dropped whole days would give 3600 for the second.
    for (const auto& [now, seconds] :
         {std::pair(DateTime(2024, 1, 2, 0, 1, 0), 120.0F), {DateTime(2024, 1, 3, 0, 59, 0), 90000.0F}}) {
        clock->SetUtcNow(now);
        RunFrames();
        EXPECT_EQ(manager->SessionDuration(), seconds) << now.ToString();
    }
}

TEST_F(LocalSessionTest, TheCountOfSessionsGoesOnFromTheSavedOne) {
    Load(*manager, R"({"SessionAmount": 7})");
    // A save without the count leaves the loaded 7 in place, so the next session is number 8.
    Load(*manager, "{}");
    MakeLevelCurrent();
    Pass(1.0 / 60);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"start 8"});
    EXPECT_EQ(Save(*manager), R"({"SessionAmount":8})");
}

TEST_F(LocalSessionTest, EachLoadOfTheLevelSceneHasAnIdOfItsOwnAndTheCheatPanelShowsBoth) {
    Bind(MakeAsset<ScreenController>("Screen", R"({"type": "ScreenController", "id": "screen"})"));
    WriteContent("Sessions.asset.json", R"({"type": "CheatPanelCategory", "id": "sessions"})");
    Bind(std::make_shared<DebugPropertiesSystem>());
    BindSceneComponents<CheatPanel, DebugStatesSystem>();
    const auto panel = Instantiate<CheatPanel>(R"({"components": [{"type": "CheatPanel"}]})");
    ScriptedGui& gui = ScriptedGui::Install();

    const auto provider =
        Bind(Instantiate<Match3SessionIdProvider>(R"({"components": [{"type": "Match3SessionIdProvider"}]})"));
    Instantiate(R"({"components": [{"type": "Match3SessionIdCheatPanel", "_category": "Sessions"},
        {"type": "LocationSessionIdCheatPanel", "_category": "Sessions"}]})");
    const std::string first = provider->GUID();
    EXPECT_NE(first, EmptyGuid);
    // A second provider stands for another load of the scene and must not repeat the first id.
    EXPECT_NE(Instantiate<Match3SessionIdProvider>(R"({"components": [{"type": "Match3SessionIdProvider"}]})")->GUID(),
              first);

    const_cast<ApplicationSettings&>(Application::Settings()).areCheatsAllowed = true;
    panel->Show();
    RunFrames(2);
    EXPECT_THAT(gui.shown, Contains("Match-3 Session Id: " + first));
    // No level is made current in this test, so the location's id is still the empty one.
    EXPECT_THAT(gui.shown, Contains(std::string("Location Session Id: ") + std::string(EmptyGuid)));

    // Disposing clears the id, so the provider does not go on reporting a scene that is gone.
    provider->Dispose();
    EXPECT_EQ(provider->GUID(), EmptyGuid);
}

}
}
