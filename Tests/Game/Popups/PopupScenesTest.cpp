#include "Tests/Game/Popups/PopupScenesTest.h"

#include "Core/AB/CohortsManager.h"
#include "Core/Audio/AudioSourceProviderController.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/DependencyInjection/BaseSceneInstaller.h"
#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/GameStates/GameStatesSystem.h"
#include "Core/InputLock/InputLockSystem.h"
#include "Core/Inventory/CountedItem.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/KeyWords/KeyWordsReplacementSystem.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/LocalNotifications/ILocalNotificationsSystem.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/Saves/SaveConversionSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Engine/Interface/Button.h"
#include "Game/Advertisement/AdsManager.h"
#include "Game/Haptic/HapticSystem.h"
#include "Game/Popups/MissionCompletePopup.h"
#include "Game/Popups/OutOfMovesPopup.h"
#include "Game/Popups/QuitPopup.h"
#include "Game/UI/LevelEndPopupsDelegates.h"
#include "Game/User/UserSettings.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/LevelCompletion/LevelCompleteChecker.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/LevelCompletion/LevelFailureHandler.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/LevelBuilder.h"

#include <fmt/format.h>

namespace Kestrane::Tests {

// The JSON below refers to both types by these names in its "type" fields: the first as the Video
// placement in Data, the second in the Pop/Sequence template.
KESTRANE_TYPE(ReadyVideoPlacement, RewardedVideoPlacement);
KESTRANE_TYPE(RecordingLoadingSequence, BaseLoadingSequenceM3);

namespace {

/// The level's side of the popups. What the popups only call on is left uninjected, outside the scene.
class PopupsLevelInstaller final : public BaseSceneInstaller {
    // There are two sources of objects. BindSceneComponent is used for components listed in the
    // "Level" scene's JSON in the constructor, so a type added here needs an entry there too.
    // BindInstance is used for clones made from templates and for objects that already live in
    // Services.
    void InstallBindings(Context& context) override {
        BaseSceneInstaller::InstallBindings(context);
        context.BindSceneComponent<SaveGroup>();
        context.BindSceneComponent<AdsManager>();
        context.BindSceneComponent<ProductPackInstanceContainer>();
        context.BindSceneComponent<RewardInstanceContainer>();
        context.BindSceneComponent<CountedItemInstanceContainer>();
        context.BindSceneComponent<OutOfMovesUIEventHandler>();
        context.BindSceneComponent<LevelRewardSequencePopupsDelegate>();
        // Loads a template, clones it and hands back the clone's root, from which the caller picks
        // the one component to bind. The path must match a template written by the constructor:
        // "Pop/Grid" is the file Pop/Grid.template.json.
        const auto uninjected = [](const char* json) {
            const Ref<GameObject> holder = Assets::Load<GameObject>(json)->Clone();
            // The holder stays inactive for good. Templates that carry "active": false are never
            // active at all, while the others, such as Pop/Cohorts and Pop/Reward, are active
            // between the clone and this line.
            holder->SetActive(false);
            // Out of the level's scene, so that its context leaves them alone.
            SceneManager::KeepAcrossLoads(holder);
            return holder;
        };
        context.BindInstance(uninjected("Pop/Cohorts")->GetComponent<CohortsManager>());
        context.BindInstance(uninjected("Pop/States")->GetComponent<GameStatesSystem>());
        context.BindInstance(uninjected("Pop/Failure")->GetComponent<LevelFailureHandler>());
        context.BindSceneComponent<LevelCompletionSystem>();
        context.BindInstance<ILevelCompletionRule>(Shared(&Services::Get<ScriptedCompletionRule>()));
        context.BindInstance(uninjected("Pop/Reward")->GetComponent<LevelRewardSequence>());
        const Ref<LocalizationSystem> localization = uninjected("Pop/Localization")->GetComponent<LocalizationSystem>();
        // The language is chosen by hand before the binding, so whoever resolves the system finds
        // it with a locale already set. "En" is the only entry of the Locales container, and the
        // texts in Data have translations for it alone.
        localization->ChangeLocalization(Assets::Load<Locale>("Pop/Data#En"));
        context.BindInstance(localization);
        // Enough of a board for the win popup to hide it.
        context.BindInstance(uninjected("Pop/Grid")->GetComponent<GridSystem>());
        context.BindInstance(uninjected("Pop/Stabilization")->GetComponent<FieldStabilizationSystem>());
        context.BindInstance(uninjected("Pop/Builder")->GetComponent<LevelBuilder>());
        context.BindInstance(uninjected("Pop/Gravity")->GetComponent<GravitySystem>());
        context.BindSceneComponent<GridAnimator>();
        context.BindSceneComponent<UserSettings>();
        context.BindSceneComponent<KeyWordsReplacementSystem>();
        // Bound by interface; the component behind it in the Level scene is
        // LocalNotificationsSystemAndroid.
        context.BindSceneComponent<ILocalNotificationsSystem>();
        context.BindInstance(uninjected("Pop/Haptics")->GetComponent<HapticSystem>());
        // The string is the binding's identifier, which sets this controller apart as the one for
        // background music.
        context.BindInstance(uninjected("Pop/Music")->GetComponent<AudioSourceProviderController>(),
                             "BackgroundMusicPlayer");
        // The conversion to a Ref of the base type makes this a binding for BaseLoadingSequenceM3,
        // which is what the game code knows. Without it the type would be deduced as
        // RecordingLoadingSequence. The object is still the recording one, so its nextLevelLoads
        // counter can be read after a popup has asked for the next level.
        context.BindInstance(
            Ref<BaseLoadingSequenceM3>(uninjected("Pop/Sequence")->GetComponent<RecordingLoadingSequence>()));
        // The type gets a binding, but the reference in it is empty: no LevelCompleteChecker
        // exists in this level.
        context.BindInstance(Ref<LevelCompleteChecker>());
        // Shares the PlayedLevel from Services, as with the completion rule. A test may therefore
        // set the level's info or reference after loading, and the next call of
        // GetCurrentLevelInfo returns the new value.
        context.BindInstance<ICurrentLevelInfoProvider>(Shared(&Services::Get<PlayedLevel>()));
    }
};

// The class is local to this file, and the Level scene reaches it by this name, given as the
// installer in its JSON.
KESTRANE_TYPE(PopupsLevelInstaller, BaseSceneInstaller);

// Showing and hiding take 0.2 seconds each. Open and RunOutOfMoves run the game for 0.5 seconds
// after asking for a popup, which leaves room for the whole Show clip; longer clips here would
// need longer waits there.
constexpr std::string_view Fading =
    R"({"type": "SimpleAnimation", "_animationClips": [["Show", {"length": 0.2}], ["Hide", {"length": 0.2}]]})";

// Makes a popup scene whose root holds the popup, the fade animation and a PresenterHub, with a
// Canvas child below it. Extra children must begin with a comma, since they are pasted straight
// after the Canvas: `, {"name": "Hint"}` gives a list of two, and the empty default leaves the
// Canvas alone. Both arguments are inserted as values, so their braces are plain JSON; only the
// braces in the literals here are doubled.
std::string PopupJson(std::string_view popup, std::string_view children = {}) {
    return SceneGameTest::SceneJson(
        "PopupInstaller", fmt::format(R"({}, {}, {{"type": "PresenterHub"}})", popup, Fading),
        fmt::format(
            R"({{"name": "Canvas", "rect": "fill", "components": [{{"type": "Canvas"}}, {{"type": "CanvasSorter"}},
            {{"type": "CanvasGroup"}}]}}{})",
            children));
}

// Fields shared by the popups, without surrounding braces, to be placed inside a component. "." is
// the root, where PopupJson puts the SimpleAnimation, and "./Canvas" is the child that it adds, so
// this fragment fits only scenes with that layout.
constexpr std::string_view PopupBase = R"("_animation": ".", "_canvasSorter": "./Canvas", "_canvasGroup": "./Canvas")";

// The assets that scenes and templates refer to as "Pop/Data#Name"; inside this text the same
// asset is "#Name". The dependencies form a chain: a scene in Pop/Popups/ needs Level, and Level
// needs Core. Each scene written by the constructor is also listed in the Database, by its bare
// name: "Popups/Quit" appears as "Pop/Refs#Quit". A new popup scene needs an entry there.
// HardLevel points to the same Hard asset that the decorated popups' spawner names, which is how a
// level and its decoration are matched.
constexpr std::string_view Data = R"({
    "Dependencies": {"type": "LoadingDependenciesData", "id": "pop.dependencies",
        "_scenesDependencies": [
            {"_scene": "Pop/Refs#Core", "_isStatic": true},
            {"_scene": "Pop/Refs#Level", "_dependencies": ["Pop/Refs#Core"], "_unloadOptimizationPolicy": "DoNotOptimize"}],
        "_sceneFoldersDependencies": [{"_folderPath": "Pop/Popups/", "_dependencies": ["Pop/Refs#Level"],
                                       "_masterScene": "Pop/Refs#Level"}]},
    "Database": {"type": "SceneAssetsDatabase", "id": "pop.database", "_objects": [
        "Pop/Refs#Entry", "Pop/Refs#Core", "Pop/Refs#Level", "Pop/Refs#OutOfMoves", "Pop/Refs#OutOfMovesNoAds", "Pop/Refs#OutOfMovesInstant",
        "Pop/Refs#Quit", "Pop/Refs#Overview", "Pop/Refs#DecoratedQuit", "Pop/Refs#DecoratedOverview",
        "Pop/Refs#DecoratedOutOfMoves", "Pop/Refs#Other", "Pop/Refs#Information", "Pop/Refs#MissionComplete", "Pop/Refs#Settings"]},
    "PopupSettings": {"type": "PopupSettingsMap", "id": "pop.popups"},
    "Cohort": {"type": "UserCohort", "id": "pop.cohort", "_weight": 1},
    "Video": {"type": "ReadyVideoPlacement", "id": "pop.video", "_placementName": "video"},
    "AbsentVideo": {"type": "RewardedVideoPlacement", "id": "pop.absent-video", "_placementName": "absent"},
    "Ads": {"type": "AdsCohortData", "id": "pop.ads", "_placementsData": [
        {"_placement": "#Video", "_isAvailable": true}, {"_placement": "#AbsentVideo", "_isAvailable": true},
        {"_placement": "#Interstitial", "_isAvailable": true}]},
    "Interstitial": {"type": "InterstitialPlacement", "id": "pop.interstitial", "_placementName": "end"},
    "Order": {"type": "FieldStabilizationOrder", "id": "pop.order"},
    "EndingMode": {"type": "GameControlsMode", "id": "pop.ending"},
    "Mixer": {"type": "AudioMixer", "id": "pop.mixer", "_parameters": {"MusicVolume": 0, "SoundVolume": 0}},
    "Music": {"type": "AudioMixerExposedParameter", "id": "pop.music", "_audioMixer": "#Mixer",
              "_exposedParameterName": "MusicVolume", "_minAbsoluteValue": -80},
    "Sounds": {"type": "AudioMixerExposedParameter", "id": "pop.sounds", "_audioMixer": "#Mixer",
               "_exposedParameterName": "SoundVolume", "_minAbsoluteValue": -80},
    "NameAccepted": {"type": "DataVariableAssetEvent", "id": "pop.name-accepted"},
    "Moves": {"type": "ProductPack", "id": "pop.moves"},
    "Hard": {"type": "LevelDifficulty", "id": "pop.hard"},
    "HardLevel": {"type": "Level", "id": "pop.hard-level", "_difficulty": "#Hard"},
    "En": {"type": "Locale", "id": "pop.en", "_localCode": "en"},
    "Locales": {"type": "LocaleContainer", "id": "pop.locales", "_objects": ["#En"]},
    "Title": {"type": "LocalizationKey", "id": "pop.title", "_localization": [["#En", "No network"]]},
    "Message": {"type": "LocalizationKey", "id": "pop.message", "_localization": [["#En", "Try again later"]]}})";

}

// Runs before each test body, so each test starts from a freshly loaded level with no popup asked
// for yet.
PopupScenesTest::PopupScenesTest() {
    Services::Provide(std::make_shared<PlayedLevel>());
    Services::Provide(std::make_shared<ScriptedCompletionRule>());
    // A format pattern, not finished JSON, hence the doubled braces. The first gap takes the
    // common fields and the second the name of the video placement: "AbsentVideo" ends as
    // "Pop/Data#AbsentVideo". As it is an ordinary string and not a compile-time constant, fmt
    // accepts it only through fmt::runtime.
    const std::string outOfMoves = R"({{"type": "OutOfMovesPopup", {}, "_productPack": "Pop/Data#Moves",
            "_rewardedVideoButton": "./Video", "_placement": "Pop/Data#{}"}})";
    // Plain JSON that is never used as a pattern, so its braces are single. It begins with a comma
    // because it follows the Canvas. The button starts inactive, so a test that finds it active
    // knows that the popup turned it on.
    const std::string videoButton = R"(, {"name": "Video", "active": false, "components": [{"type": "Button"},
            {"type": "SimpleAnimation", "_animationClips": [["Show", {"length": 0.1}], ["Hide", {"length": 0.1}]]},
            {"type": "RewardedVideoButton"}]})";
    // The level popups that decorate themselves for a difficulty.
    const std::string decoration = R"(, {"name": "Decoration", "components": [{"type": "LevelDifficultySpawner",
            "_spawnData": [{"_levelDifficulty": "Pop/Data#Hard", "_prefabData": [{"_prefab": "Pop/Flames", "_parent": "."}]}]}]})";
    // Links the popup to the Decoration child. The two belong together: a popup with this field
    // needs the child that decoratedPopup appends.
    const std::string decorated = R"("_levelDifficultySpawner": "./Decoration")";
    // Adds what a decorated popup needs on top of a plain one: a SceneResourceLoaderHub on the
    // root and the Decoration child after any other children. Both pieces start with a comma, so
    // the popup's own JSON must come first and must not end with one.
    const auto decoratedPopup = [&decoration](const std::string& popup, const std::string& children = {}) {
        return PopupJson(popup + R"(, {"type": "SceneResourceLoaderHub"})", children + decoration);
    };
    // Pairs of a scene's path below Pop and its JSON. Core holds the systems shared by the game,
    // Level the components that the installer binds, and the rest are popups. The out-of-moves
    // variants differ in one respect each: OutOfMovesNoAds uses the AbsentVideo placement, which
    // is a plain RewardedVideoPlacement and not the ready one, and OutOfMovesInstant skips
    // PopupJson, so it has neither a SimpleAnimation on its root nor an "_animation" field.
    // DecoratedOutOfMoves formats twice: the common fields are joined with the decoration first,
    // then put into the pattern.
    const std::pair<std::string, std::string> scenes[] = {
        {"Entry", R"({"roots": [{"name": "Start"}]})"},
        {"Core",
         SceneJson(
             CoreInstaller, R"({"type": "InputLockSystem"}, {"type": "GameControlsSystem"},
                {"type": "DataVariablesManager"},
                {"type": "PopupSystem", "_popupSettingsMap": "Pop/Data#PopupSettings", "_popupsTintSort": "./Tint"})",
             R"({"name": "Tint", "rect": "fill", "components": [{"type": "Canvas"}, {"type": "CanvasSorter"}]})")},
        {"Level", SceneJson("PopupsLevelInstaller", R"({"type": "SaveGroup", "_group": "Global"},
                {"type": "AdsManager", "_placements": ["Pop/Data#Video", "Pop/Data#AbsentVideo", "Pop/Data#Interstitial"],
                 "_defaultCohortData": "Pop/Data#Ads"},
                {"type": "ProductPackInstanceContainer"}, {"type": "RewardInstanceContainer"},
                {"type": "CountedItemInstanceContainer"}, {"type": "OutOfMovesUIEventHandler"},
                {"type": "LevelRewardSequencePopupsDelegate"}, {"type": "GridAnimator", "_stabilizationOrder": "Pop/Data#Order"},
                {"type": "UserSettings", "_userNameChanged": "Pop/Data#NameAccepted", "_musicMixer": "Pop/Data#Music",
                 "_soundEffectsMixer": "Pop/Data#Sounds", "_userName": "Ada"},
                {"type": "KeyWordsReplacementSystem"}, {"type": "LocalNotificationsSystemAndroid"},
                {"type": "LevelCompletionSystem", "_controlsMode": "Pop/Data#EndingMode"})")},
        {"Popups/OutOfMoves", PopupJson(fmt::format(fmt::runtime(outOfMoves), PopupBase, "Video"), videoButton)},
        {"Popups/OutOfMovesInstant",
         SceneJson("PopupInstaller",
                   fmt::format(fmt::runtime(outOfMoves), R"("_canvasSorter": "./Canvas", "_canvasGroup": "./Canvas")",
                               "Video"),
                   R"({"name": "Canvas", "rect": "fill", "components": [{"type": "Canvas"}, {"type": "CanvasSorter"},
                           {"type": "CanvasGroup"}]})" +
                       videoButton)},
        {"Popups/OutOfMovesNoAds",
         PopupJson(fmt::format(fmt::runtime(outOfMoves), PopupBase, "AbsentVideo"), videoButton)},
        {"Popups/Quit", PopupJson(fmt::format(R"({{"type": "QuitPopup", {}}})", PopupBase))},
        {"Popups/Overview",
         PopupJson(fmt::format(R"({{"type": "MissionGoalsCompletedOverviewPopup", {}}})", PopupBase))},
        {"Popups/DecoratedQuit",
         decoratedPopup(fmt::format(R"({{"type": "QuitPopup", {}, {}}})", PopupBase, decorated))},
        {"Popups/DecoratedOverview",
         decoratedPopup(
             fmt::format(R"({{"type": "MissionGoalsCompletedOverviewPopup", {}, {}}})", PopupBase, decorated))},
        {"Popups/DecoratedOutOfMoves",
         decoratedPopup(
             fmt::format(fmt::runtime(outOfMoves), fmt::format("{}, {}", PopupBase, decorated), "AbsentVideo"),
             videoButton)},
        {"Popups/Other", PopupJson(fmt::format(R"({{"type": "Popup", {}}})", PopupBase))},
        {"Popups/MissionComplete",
         PopupJson(fmt::format(R"({{"type": "MissionCompletePopup", {}, "_tapToContinueAnimation": "./Hint",
             "_tapToContinueAppearDelay": 0.5, "_tapGesture": "./Tap", "_nextLevelButton": "./Next",
             "_endOfLevelPlacement": "Pop/Data#Interstitial"}})",
                               PopupBase),
                   R"(, {"name": "Hint", "components": [
                           {"type": "SimpleAnimation", "_animationClips": [["Show", {"length": 0.1}]]}]},
                       {"name": "Tap", "components": [{"type": "TapGesture"}]},
                       {"name": "Next", "components": [{"type": "Button"}]})")},
        {"Popups/Settings",
         PopupJson(
             fmt::format(R"({{"type": "SettingsPopup", {}, "_musicToggle": "./Music", "_sfxToggle": "./Sounds",
             "_hapticToggle": "./Haptics", "_notificationsToggle": "./Notifications", "_userNameInputField": "./Name",
             "_inputValueAccepted": "Pop/Data#NameAccepted", "_notificationToggleOn": "./On", "_notificationToggleOff": "./Off"}})",
                         PopupBase),
             R"(, {"name": "Music", "components": [{"type": "Toggle"}]}, {"name": "Sounds", "components": [{"type": "Toggle"}]},
                       {"name": "Haptics", "components": [{"type": "Toggle"}]},
                       {"name": "Notifications", "components": [{"type": "Toggle"}]},
                       {"name": "Name", "components": [{"type": "InputField"}]}, {"name": "On"}, {"name": "Off"})")},
        {"Popups/Information",
         PopupJson(fmt::format(R"({{"type": "InformationPopup", {}, "_title": "./Title", "_message": "./Message",
             "_hideInConstrainedMode": ["./Cross"], "_disableInConstrainedMode": ["./Close"]}})",
                               PopupBase),
                   R"(, {"name": "Title", "components": [{"type": "Text", "_text": "title"}]},
                       {"name": "Message", "components": [{"type": "Text", "_text": "message"}]},
                       {"name": "Cross"},
                       {"name": "Close", "components": [{"type": "Button"},
                           {"type": "ClosePopupWithButtonPressed", "_closeButton": ":Button"}]})")},
    };
    WriteGame("Pop", scenes);
    WriteContent("Pop/Data.assets.json", Data);
    // The templates from here on are the ones that the installer clones by path, apart from Flames
    // and Project.
    WriteContent("Pop/Cohorts.template.json",
                 R"({"components": [{"type": "CohortsManager", "_cohorts": ["Pop/Data#Cohort"]}]})");
    WriteContent("Pop/States.template.json", R"({"components": [{"type": "GameStatesSystem"}]})");
    WriteContent("Pop/Failure.template.json", R"({"components": [{"type": "LevelFailureHandler"}]})");
    WriteContent("Pop/Localization.template.json",
                 R"({"components": [{"type": "LocalizationSystem", "_languages": "Pop/Data#Locales"}]})");
    // Starts inactive in the template itself, so the clone is not active even for a moment before
    // the installer switches it off. The same holds for the other templates marked this way.
    WriteContent("Pop/Grid.template.json", R"({"active": false, "components": [{"type": "GridSystem"}]})");
    WriteContent("Pop/Stabilization.template.json",
                 R"({"active": false, "components": [{"type": "FieldStabilizationSystem"}]})");
    WriteContent("Pop/Builder.template.json", R"({"active": false, "components": [{"type": "LevelBuilder"}]})");
    WriteContent("Pop/Gravity.template.json", R"({"active": false, "components": [{"type": "GravitySystem"}]})");
    WriteContent("Pop/Haptics.template.json", R"({"active": false, "components": [{"type": "HapticSystem"}]})");
    // The controller shares its object with an AudioSystemPlayer; the installer binds only the
    // controller.
    WriteContent(
        "Pop/Music.template.json",
        R"({"active": false, "components": [{"type": "AudioSystemPlayer"}, {"type": "AudioSourceProviderController"}]})");
    WriteContent("Pop/Sequence.template.json",
                 R"({"active": false, "components": [{"type": "RecordingLoadingSequence"}]})");
    // The prefab that the Decoration child's spawner places under itself for the Hard difficulty.
    // It has nothing but a name, by which a test can look for it.
    WriteContent("Pop/Flames.template.json", R"({"name": "Flames"})");
    WriteContent("Pop/Reward.template.json", R"({"components": [{"type": "LevelRewardSequence"}]})");
    // The project-wide services. The save path called "Global" is the one that the Level scene's
    // SaveGroup names as its group, and LoadingSystem takes its scene dependencies from Data, so
    // these names must agree.
    WriteContent("Pop/Project.template.json", ProjectJson("Pop", R"({"type": "LowMemoryNotificationSystem"},
                {"type": "SaveManager", "_pathes": [["Global", "global.json"], ["Version", "version.json"]]},
                {"type": "AssetManager"}, {"type": "LoadingPrioritySystem"}, {"type": "LoadingPresenter"},
                {"type": "LoadingSystem", "_dependenciesDataRef": "Pop/Data#Dependencies"})"));

    // The first scene is loaded directly, before the project context is used. The level then goes
    // through LoadingSystem, which is what applies the dependency data and brings in Core.
    SceneManager::Load(Assets::FirstScene(), LoadSceneMode::Single);
    const ProcessPtr load = ProjectContext::Instance()->Container().Resolve<LoadingSystem>()->LoadSceneSingle(
        Scene("Level"), LoadingSystem::LoadingScreenType::None);
    // Loading takes several frames, so the game is run until the process has finished. This has to
    // be EXPECT: GoogleTest's ASSERT macros cannot be used in a constructor. On failure the
    // constructor goes on, and the lookup below may then find nothing.
    EXPECT_TRUE(RunUntil([&] { return !load->KeepWaiting(); }));
    // The PopupSystem comes from the Core scene, so it can be found only once the level and its
    // dependencies are loaded.
    popups = SceneManager::FindFirst<PopupSystem>(Inactive::Include);
}

// Goes through a real template file, as the game's own prefabs do. The counter is raised before
// use, so the first call writes Pop/Instantiated1 and the second Pop/Instantiated2; with a path of
// its own, no template replaces an earlier one within the test.
Engine::Ref<GameObject> PopupScenesTest::InstantiateInLevel(std::string_view templateJson) {
    const std::string path = "Pop/Instantiated" + std::to_string(++_instantiated);
    WriteContent(path + ".template.json", templateJson);
    // Relies on the Level scene being loaded and on its first root object carrying the Context.
    // Going through that context's instantiator lets the clone receive the level's bindings, which
    // a plain Clone, as in the installer, does not give.
    const auto context = SceneManager::FindByName("Level")->RootObjects().front()->GetComponent<Context>();
    return context->GetInstantiator()->Instantiate(Assets::Load<GameObject>(path));
}

}
