/*
 * Lays down a small game as JSON content and gives tests the means to move through it. The
 * constructor writes the scenes, the shared data, the project's services and the loading screen.
 * Launch then opens the first scene and takes the LoadingSystem that Enter uses, so Launch has to
 * come before Enter. Probes placed in the scenes append their lifetime steps to the shared
 * FlowJournal, from which a test takes them in order. The JSON texts refer to one another by path,
 * so a name changed in one has to change in the others.
 */
#include "Tests/Core/SceneLoading/SceneFlowTest.h"

#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/DependencyInjection/BaseSceneInstaller.h"
#include "Core/Inventory/CountedItem.h"
#include "Core/LoadingScreens/LoadingScreenLockHelper.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/Saves/SaveConversionSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/Synchronization/JsonNodeSerializer.h"

#include <fmt/format.h>

namespace Kestrane::Tests {

namespace {

/// Writes the lifetime steps of its scene to the journal.
class FlowProbe final : public BaseBehaviour,
                        public virtual IInitable,
                        public virtual IDisposable,
                        public ISceneLoadable {
public:
    void Init() override { Note("init"); }
    void Dispose() override { Note("dispose"); }
    ProcessPtr Load() override {
        Note("preload");
        // The journal is asked when the preload begins, so a test has to set the process before it
        // starts the load.
        return Services::Get<FlowJournal>().preload;
    }

private:
    void OnEnable() override { Note("active"); }
    // An entry is the scene's name, a space and the step: a probe in Level leaves "Level init".
    void Note(const std::string& step) const {
        Services::Get<FlowJournal>().entries.push_back(GetGameObject()->GetScene()->Name() + " " + step);
    }
};

class FlowGlobalInstaller final : public BaseSceneInstaller {
    void InstallBindings(Context& context) override {
        BaseSceneInstaller::InstallBindings(context);
        context.BindSceneComponent<SaveGroup>();
        context.BindSceneComponent<CountedItemInstanceContainer>();
    }
};

/// Binds something of its own, then fails for a reason that has nothing to do with content.
class FlowFailingInstaller final : public BaseSceneInstaller {
    void InstallBindings(Context& context) override {
        BaseSceneInstaller::InstallBindings(context);
        context.BindSceneComponent<FlowProbe>();
        // Comes last, so the probe is already bound when the exception leaves. Thrown first, it
        // would test a failure with nothing yet bound.
        throw std::runtime_error("The installer broke");
    }
};

KESTRANE_TYPE(FlowProbe, BaseBehaviour, IInitable, IDisposable, ISceneLoadable);
KESTRANE_TYPE(FlowGlobalInstaller, BaseSceneInstaller);
KESTRANE_TYPE(FlowFailingInstaller, BaseSceneInstaller);

// A run of components without enclosing brackets, which ProjectJson puts into the project. It can
// share its name with the type behind Services::Get, because a name before :: is looked up among
// namespaces, types and templates, not variables.
constexpr std::string_view Services =
    R"({"type": "LowMemoryNotificationSystem", "_highMemoryPressureWarningCountMin": 1},
    {"type": "SaveManager", "_pathes": [["Global", "global.json"], ["Version", "version.json"]]},
    {"type": "AssetManager"}, {"type": "LoadingPrioritySystem"}, {"type": "LoadingPresenter"},
    {"type": "LoadingSystem", "_dependenciesDataRef": "Flow/Data#Dependencies"},
    {"type": "LoadingScreenProvider", "_loadingScreenType": "Logo", "_loadingScreenTemplate": "Flow/Screen"})";

// Level needs Global, which needs Core, and it has Hud as a part. That link is declared from both
// ends, in Level's _parts and Hud's _masterScene, so both have to change together. Broken and
// BrokenHud repeat the pair for the failing case. Scenes under Flow/Popups/ get Global through
// their folder and have no entries of their own. Entry and Missing are in the database but not
// among the dependencies.
constexpr std::string_view FlowData = R"({
    "Dependencies": {"type": "LoadingDependenciesData", "id": "flow.dependencies",
        "_scenesDependencies": [
            {"_scene": "Flow/Refs#Core", "_isStatic": true},
            {"_scene": "Flow/Refs#Global", "_isStatic": true, "_dependencies": ["Flow/Refs#Core"]},
            {"_scene": "Flow/Refs#Rooms", "_dependencies": ["Flow/Refs#Global"], "_unloadOptimizationPolicy": "DoNotOptimize"},
            {"_scene": "Flow/Refs#Level", "_dependencies": ["Flow/Refs#Global"], "_parts": ["Flow/Refs#Hud"],
             "_unloadOptimizationPolicy": "DoNotOptimize"},
            {"_scene": "Flow/Refs#Hud", "_dependencies": ["Flow/Refs#Level"], "_masterScene": "Flow/Refs#Level"},
            {"_scene": "Flow/Refs#Broken", "_dependencies": ["Flow/Refs#Global"], "_parts": ["Flow/Refs#BrokenHud"],
             "_unloadOptimizationPolicy": "DoNotOptimize"},
            {"_scene": "Flow/Refs#BrokenHud", "_dependencies": ["Flow/Refs#Broken"], "_masterScene": "Flow/Refs#Broken"}],
        "_sceneFoldersDependencies": [{"_folderPath": "Flow/Popups/", "_dependencies": ["Flow/Refs#Global"]}]},
    "Database": {"type": "SceneAssetsDatabase", "id": "flow.database", "_objects": [
        "Flow/Refs#Entry", "Flow/Refs#Core", "Flow/Refs#Global", "Flow/Refs#Rooms", "Flow/Refs#Level", "Flow/Refs#Hud",
        "Flow/Refs#Missing", "Flow/Refs#Broken", "Flow/Refs#BrokenHud", "Flow/Refs#A", "Flow/Refs#B", "Flow/Refs#C", "Flow/Refs#Instant", "Flow/Refs#Empty"]},
    "PopupSettings": {"type": "PopupSettingsMap", "id": "flow.popups"},
    "Drag": {"type": "GameControl", "id": "flow.drag"},
    "Playing": {"type": "GameControlsMode", "id": "flow.playing", "_controls": [["#Drag", "Unlocked"]]},
    "Coins": {"type": "CountedItem", "id": "flow.coins", "_id": "coins", "_startCount": 10, "_maxCount": 99},
    "Items": {"type": "CountedItemContainer", "id": "flow.items", "_objects": ["#Coins"]}})";

// Both clips last 0.2 seconds and have no tracks, so time passes but nothing moves. Popups and the
// loading screen share them.
constexpr std::string_view Fading =
    R"({"type": "SimpleAnimation", "_animationClips": [["Show", {"length": 0.2}], ["Hide", {"length": 0.2}]]})";

// The template's own braces are doubled for fmt, while the animation goes in as an argument and
// keeps single ones. Popup looks for its animation at ".", its own object, which is why the two
// are listed side by side.
std::string PopupJson(std::string_view animation) {
    return SceneGameTest::SceneJson(
        "PopupInstaller",
        fmt::format(
            R"({{"type": "Popup", "_animation": ".", "_canvasSorter": "./Canvas", "_canvasGroup": "./Canvas"}}, {})",
            animation),
        R"({"name": "Canvas", "rect": "fill", "components": [{"type": "Canvas"}, {"type": "CanvasSorter"}, {"type": "CanvasGroup"}]})");
}

}

SceneFlowTest::SceneFlowTest() {
    const std::string probe = R"({"type": "FlowProbe"})";
    // Missing has an empty text where the others have JSON, and Popups/Empty lies in the popup
    // folder without holding a Popup. Popups are written under their folder but referred to by the
    // last part of the name, as in Flow/Refs#A.
    const std::pair<std::string, std::string> scenes[] = {
        {"Entry", R"({"roots": [{"name": "Start"}]})"},
        {"Core",
         SceneJson(
             CoreInstaller, R"({"type": "InputLockSystem"}, {"type": "GameControlsSystem"},
            {"type": "DataVariablesManager"}, {"type": "LoadingScreenInputLocker"}, {"type": "FlowProbe"},
            {"type": "PopupSystem", "_popupSettingsMap": "Flow/Data#PopupSettings", "_popupsTintSort": "./Tint"})",
             R"({"name": "Tint", "rect": "fill", "components": [{"type": "Canvas"}, {"type": "CanvasSorter"}]})")},
        {"Global", SceneJson("FlowGlobalInstaller", R"({"type": "SaveGroup", "_group": "Global"}, {"type": "FlowProbe"},
            {"type": "CountedItemInstanceContainer"},
            {"type": "CountedItemInstanceContainerInitializer", "_countedItemContainer": "Flow/Data#Items"})")},
        {"Rooms",
         SceneJson("BaseSceneInstaller",
                   probe + R"(, {"type": "GameControlsContextHandler", "_initialMode": "Flow/Data#Playing"})")},
        {"Level", SceneJson("BaseSceneInstaller", probe)},
        {"Hud", SceneJson("BaseSceneInstaller", probe)},
        {"Missing", ""},
        // Its context root holds more than the context, and each of the scene's roots has something to start.
        {"Broken", R"({"roots": [
            {"name": "Context", "active": false, "components": [{"type": "SceneRoot", "_rootType": "Context"},
                {"type": "SceneContext", "_installers": ["."]}, {"type": "FlowFailingInstaller"},
                {"type": "ObjectLifetimeHandler"}, {"type": "FlowProbe"}]},
            {"name": "Main", "active": false, "components": [{"type": "SceneRoot"}, {"type": "FlowProbe"}]}]})"},
        {"BrokenHud", SceneJson("BaseSceneInstaller", probe)},
        {"Popups/A", PopupJson(Fading)},
        {"Popups/B", PopupJson(Fading)},
        {"Popups/C", PopupJson(Fading)},
        {"Popups/Instant",
         PopupJson(R"({"type": "SimpleAnimation", "_animationClips": [["Show", null], ["Hide", null]]})")},
        {"Popups/Empty", SceneJson("BaseSceneInstaller", probe)},
    };
    WriteGame("Flow", scenes);
    WriteContent("Flow/Data.assets.json", FlowData);
    WriteContent("Flow/Project.template.json", ProjectJson("Flow", Services));
    WriteContent(
        "Flow/Screen.template.json",
        fmt::format(R"({{"components": [{{"type": "LoadingScreenCommon", "_animation": "."}}, {}]}})", Fading));
}

void SceneFlowTest::Launch() {
    SceneManager::Load(Assets::FirstScene(), LoadSceneMode::Single);
    // Resolved after the load, because the project comes up with the first scene. Until then
    // _loading is empty.
    _loading = ProjectContext::Instance()->Container().Resolve<LoadingSystem>();
}

void SceneFlowTest::Enter(const std::string& scene, ScreenType screen) {
    const ProcessPtr load = _loading->LoadSceneSingle(SceneRef(scene), screen);
    // The load can be over while the screen is still playing its 0.2 second Hide, so both are
    // awaited. A failed ASSERT_TRUE leaves Enter alone, and the calling test runs on.
    ASSERT_TRUE(RunUntil([&] { return !load->KeepWaiting() && !Find<LoadingPresenter>()->IsScreenUp(); }));
}

std::vector<std::string> SceneFlowTest::OpenScenes() {
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : SceneManager::Scenes()) {
        names.push_back(scene->Name());
    }
    return names;
}

bool SceneFlowTest::IsDragUnlocked() {
    // Needs Core to be open, since GameControlsSystem lives there. Drag is unlocked by the Playing
    // mode, which Rooms names as its initial one.
    return Find<GameControlsSystem>()->IsControlInState(Assets::Load<GameControl>("Flow/Data#Drag"),
                                                        GameControl::State::Unlocked);
}

}
