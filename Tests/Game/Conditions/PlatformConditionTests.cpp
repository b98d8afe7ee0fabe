/*
 * Tests activity conditions that depend on the platform or the device, and the button that leaves
 * the cheat panel for the console. The condition tests share one fixture helper, which builds a
 * component from JSON fields, activates its object and returns the resulting value with the number
 * of change events. The shader test also sets a device fact before each build and reads the log
 * after it. The console test binds its assets and systems before it instantiates the panel and the
 * drawer.
 */
#include "Core/Canvases/ScreenController.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/Debug/DebugPropertiesSystem.h"
#include "Core/Debug/DebugStatesSystem.h"
#include "Engine/Device/DeviceFacts.h"
#include "Game/Conditions/PlatformActivityConditions.h"
#include "Game/GameDebug/DebugConsoleCheatDrawer.h"
#include "Tests/Support/ContextTest.h"
#include "Tests/Support/ScriptedGui.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

class PlatformConditionTest : public ContextTest {
protected:
    /// The condition's value after it is made, and how often it announced one by then.
    template <class T>
    std::pair<bool, int> Make(const std::string& fields) {
        // The object starts inactive so that the handler is attached before activation; otherwise
        // an event raised on activation could pass unheard. The fields follow the type's closing
        // quote directly, so they must be empty or begin with a comma.
        const Ref<GameObject> holder = Instantiate(fmt::format(
            R"({{"active": false, "components": [{{"type": "{}"{}}}]}})", ShortTypeName(typeid(T)), fields));
        const Ref<T> condition = holder->GetComponent<T>();
        int announced = 0;
        condition->ShouldBeActiveChanged += [&announced] { ++announced; };
        holder->SetActive(true);
        return {condition->ShouldBeActive(), announced};
    }
};

TEST_F(PlatformConditionTest, ThePhoneConditionsHoldByTheirPhoneAndDefaultValues) {
    EXPECT_EQ(Make<AndroidSimpleActivityCondition>(R"(, "_androidValue": true, "_defaultValue": false)").first, true);
    // The editor value is true and the result still false, so a condition that fell back to the
    // editor's value would fail here.
    EXPECT_EQ(Make<AndroidSimpleActivityCondition>(R"(, "_androidValue": false, "_editorValue": true)").first, false);
    // The map turns off one generation, yet the default is expected, so the entry must not count
    // for the device that the test runs as.
    EXPECT_EQ(Make<IOSDeviceActivityCondition>(
                  R"(, "_defaultValue": true, "_generationMap": [{"_generation": "iPhone8", "_isEnabled": false}])")
                  .first,
              true);
    EXPECT_EQ(Make<IOSDeviceActivityCondition>(R"(, "_editorValue": true)").first, false);
}

TEST_F(PlatformConditionTest, TheShaderLevelIsComparedWithTheDevicesAndTheResultLogged) {
    struct Case {
        std::string comparison;
        int deviceLevel;
        bool holds;
    };
    // The device's level is the left operand and 30 the right: 25 with Less holds as 25 < 30, and
    // 31 with LessEquals fails as 31 > 30.
    const std::vector<Case> cases{{"GreaterEquals", 30, true}, {"GreaterEquals", 25, false}, {"Equals", 30, true},
                                  {"NotEquals", 30, false},    {"Greater", 30, false},       {"Less", 25, true},
                                  {"LessEquals", 31, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.comparison + " " + std::to_string(test.deviceLevel));
        Services::Get<DeviceFacts>().graphicsShaderLevel = test.deviceLevel;
        const auto [holds, announced] = Make<ShaderLevelActivityCondition>(
            fmt::format(R"(, "_comparison": "{}", "_shaderLevel": 30)", test.comparison));
        EXPECT_EQ(holds, test.holds);
        // An announcement is due for a false result too.
        EXPECT_GE(announced, 1);
        EXPECT_EQ(LogEntries().back().message,
                  fmt::format("[ShaderLevelActivityCondition] Device shader level {} compare to 30 with comparison "
                              "type {}; result {}",
                              test.deviceLevel, test.comparison, test.holds ? "True" : "False"));
    }
}

TEST_F(PlatformConditionTest, TheConsoleButtonHidesTheCheatPanelAndIsNeverOfferedByIt) {
    WriteContent("Console.assets.json", R"({"Screen": {"type": "ScreenController", "id": "console.screen"},
        "Debug": {"type": "CheatPanelCategory", "id": "console.debug"}})");
    Bind(Assets::Load<ScreenController>("Console#Screen"));
    Bind(std::make_shared<DebugPropertiesSystem>());
    BindSceneComponents<CheatPanel, DebugStatesSystem>();
    const auto panel = Instantiate<CheatPanel>(R"({"components": [{"type": "CheatPanel"}]})");
    ScriptedGui& gui = ScriptedGui::Install();
    const auto drawer = Instantiate<DebugConsoleCheatDrawer>(
        R"({"components": [{"type": "DebugConsoleCheatDrawer", "_category": "Console#Debug"}]})");
    const_cast<ApplicationSettings&>(Application::Settings()).areCheatsAllowed = true;
    panel->Show();
    RunFrames(2);
    EXPECT_THAT(gui.shown, testing::Not(testing::Contains("ShowConsole")));

    // The press is registered before the direct call, so a single DrawCheats both shows the button
    // and handles its press.
    gui.presses.insert("ShowConsole");
    drawer->DrawCheats({}, Gui::Skin());
    EXPECT_THAT(gui.shown, testing::Contains("ShowConsole"));
    EXPECT_FALSE(panel->IsEnabled());
}

}
}
