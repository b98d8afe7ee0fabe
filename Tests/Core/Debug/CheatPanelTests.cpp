/*
 * Drives the cheat panel through reported input and a scripted GUI that presses buttons by caption
 * and records the texts drawn. Cheats are off at first, so a test that needs the panel calls
 * AllowCheats before opening it. Opening the panel suspends game input and closing it gives it
 * back. The remaining tests cover the debug states, the scene browser and the frame counter.
 */
#include "Core/Canvases/ScreenController.h"
#include "Core/Debug/DebugPropertiesSystem.h"
#include "Core/Debug/DebugStatesSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Text/Text.h"
#include "Tests/Support/ContextTest.h"
#include "Tests/Support/ScriptedGui.h"

namespace Kestrane::Tests {
namespace {

using testing::Contains;
using testing::HasSubstr;

class CheatPanelTest : public ContextTest {
protected:
    // The scripted GUI is already installed here, because member initializers run before this
    // body. The panel is instantiated last, when the services and the Tab category are in place.
    CheatPanelTest() {
        Bind(MakeAsset<ScreenController>("Screen", R"({"type": "ScreenController", "id": "screen"})"));
        WriteContent("Tab.asset.json", R"({"type": "CheatPanelCategory", "id": "tab"})");
        Bind(std::make_shared<DebugPropertiesSystem>());
        BindSceneComponents<CheatPanel, DebugStatesSystem>();
        _panel =
            Instantiate<CheatPanel>(R"({"components": [{"type": "CheatPanel"}, {"type": "CheatPanelInputEnabler"}]})");
    }

    // Settings are handed out as const, so the flag can be changed only by casting that away.
    static void AllowCheats() { const_cast<ApplicationSettings&>(Application::Settings()).areCheatsAllowed = true; }

    // Holds a press at a share of the screen's height, counted from the bottom. The 1.5 seconds
    // after the release keep consecutive presses apart.
    void PressFor(float heightShare, double seconds) {
        Input::ReportPress({10, heightShare * static_cast<float>(Screen::Height())});
        RunSeconds(seconds);
        Input::ReportRelease();
        RunSeconds(1.5);
    }

    // The first frame handles the press. The record is then cleared and a second frame drawn, so
    // the texts kept are those that follow from the press.
    void PressButton(const std::string& caption) {
        _gui.presses.insert(caption);
        RunFrames();
        _gui.shown.clear();
        RunFrames();
    }

    ScriptedGui& _gui = ScriptedGui::Install();
    Ref<CheatPanel> _panel;
};

TEST_F(CheatPanelTest, ItOpensByKeyOrALongPressAtTheTopOnlyWhenCheatsAreAllowed) {
    Input::ReportKey(Key::F1);
    PressFor(0.95F, 1.2);
    EXPECT_FALSE(_panel->IsEnabled());

    AllowCheats();
    // Each of these two fails in one respect: the first is long enough but at mid-height, the
    // second is at the top but too short.
    PressFor(0.5F, 1.2);
    PressFor(0.95F, 0.5);
    EXPECT_FALSE(_panel->IsEnabled());
    PressFor(0.95F, 1.2);
    EXPECT_TRUE(_panel->IsEnabled() && Input::IsSuspended());
    PressButton("X");
    EXPECT_FALSE(_panel->IsEnabled() || Input::IsSuspended());
    Input::ReportKey(Key::F1);
    RunFrames();
    EXPECT_TRUE(_panel->IsEnabled());
}

TEST_F(CheatPanelTest, StatesUnfoldEvenWhenEmptyAndADumpSurvivesAWriterThatThrows) {
    AllowCheats();
    const auto states =
        Instantiate<DebugStatesSystem>(R"({"components": [{"type": "DebugStatesSystem", "_category": "Tab"}]})");
    _panel->Show();
    PressButton("Properties");
    // Registered after the empty category was unfolded, so the text can only appear if the
    // category stayed open.
    Resolve<DebugPropertiesSystem>()->RegisterPropertyProvider("Seed", [] { return std::string("42"); });
    RunFrames();
    EXPECT_THAT(_gui.shown, Contains("Seed: 42\n"));

    // The message of the exception takes the place of the missing text, and the writer after it
    // still runs.
    states->RegisterWriter("Broken", [](std::string&) { throw IoError("no state"); });
    states->RegisterWriter("Last", [](std::string& text) { text += "fine"; });
    EXPECT_THAT(states->Dump(), testing::AllOf(testing::StartsWith("[System Info]\nDevice Model: "),
                                               testing::EndsWith("[Broken]\nno state\n[Last]\nfine")));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("debug state for Broken")));
}

TEST_F(CheatPanelTest, TheSceneBrowserGoesDownAndBackAndSwitchesObjects) {
    AllowCheats();
    Instantiate(R"({"components": [{"type": "SceneDebugCheatDrawer", "_category": "Tab"}]})");
    WriteContent("Yard.scene.json", R"({"roots": [{"name": "Tree", "children": [{"name": "Nest"}]}]})");
    const Ref<GameObject> tree = SceneManager::Load("Yard")->RootObjects().front();
    _panel->Show();
    PressButton("Yard");
    PressButton("Tree");
    EXPECT_THAT(_gui.shown, Contains("Yard/Tree"));
    // Back leads from the tree to the list of the scene's roots, where the switch belongs to the
    // tree again.
    PressButton("Back");
    PressButton("Enabled");
    EXPECT_FALSE(tree->IsActiveSelf());
}

TEST_F(CheatPanelTest, TheFrameCounterShowsTheRealRateWhateverTheTimeScale) {
    const auto text = Instantiate<Text>(
        R"({"rect": "fill", "components": [{"type": "Text"}, {"type": "FPSCounter", "_text": "."}]})");
    // At half speed, a counter that used scaled time would see the same frames in half the time
    // and show 120 FPS. In real time a frame takes 1000 / 60 = 16.7 ms.
    FrameTime::SetTimeScale(0.5F);
    RunSeconds(0.5);
    EXPECT_EQ(text->GetText(), "60.0 FPS (16.7 ms)");
}

}
}
