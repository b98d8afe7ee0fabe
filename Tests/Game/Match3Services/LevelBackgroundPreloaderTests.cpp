/*
 * Checks two choices that content makes through a map with a default: the background loaded for
 * the played level, and the popup shown for the current platform. The fixture writes the maps and
 * prefabs as content, and each test sets the played level or the platform in the shared services
 * before it triggers the component. Loading and showing take time, so frames or seconds are run
 * before the results are read.
 */
#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Utils/EditorUtils.h"
#include "Game/Match3Services/LevelBackgroundPreloader.h"
#include "Game/VisualScripting/ShowPopupActionPlatformDepends.h"
#include "Tests/Game/Popups/PopupScenesTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

class LevelScenePreloadTest : public PopupScenesTest {
protected:
    // Each map has a single entry, so one key tests the mapping and another the default: Own leads
    // to Forest and Plain to Sky, IOS leads to Quit and Android to Other. Both prefabs are
    // authored at scale 3, which makes a reset to 1 visible.
    LevelScenePreloadTest() {
        WriteContent("Bg/Data.assets.json", R"({
            "Own": {"type": "Level", "id": "bg.own"},
            "Plain": {"type": "Level", "id": "bg.plain"},
            "Backgrounds": {"type": "LevelBackgroundPrefabsFactory", "id": "bg.factory",
                "_prefabsMap": [{"level": "Bg/Data#Own", "prefab": "Bg/Forest"}], "_default": "Bg/Sky"},
            "QuitByPlatform": {"type": "SceneReferencePlatformFactory", "id": "bg.quit",
                "_sceneReferenceMap": [["IOS", "Pop/Refs#Quit"]], "_default": "Pop/Refs#Other"}})");
        WriteContent("Bg/Forest.template.json", R"({"name": "Forest", "scale": [3, 3, 1]})");
        WriteContent("Bg/Sky.template.json", R"({"name": "Sky", "scale": [3, 3, 1]})");
    }
};

TEST_F(LevelScenePreloadTest, ALevelGetsItsOwnBackgroundOrElseTheDefaultOneAtScaleOne) {
    for (const auto& [level, expected] : {std::pair{"Bg/Data#Own", "Forest"}, std::pair{"Bg/Data#Plain", "Sky"}}) {
        Services::Get<PlayedLevel>().reference = LevelReference(level);
        const Ref<GameObject> holder = InstantiateInLevel(R"({"components": [{"type": "LevelBackgroundPreloader",
            "_backgroundContainer": "./Backdrop", "_prefabsFactory": "Bg/Data#Backgrounds"}], "children": [{"name": "Backdrop"}]})");
        const Ref<Transform> backdrop = holder->GetTransform()->Find("Backdrop");
        const ProcessPtr load = holder->GetComponent<LevelBackgroundPreloader>()->Load();
        // Load returns a process that may still be running, so the child is looked up after it has
        // completed.
        ASSERT_TRUE(RunUntil([&] { return load->IsCompleted(); }));
        ASSERT_EQ(backdrop->ChildCount(), 1);
        const Ref<Transform> background = backdrop->GetChild(0);
        EXPECT_THAT(background->GetGameObject()->Name(), testing::HasSubstr(expected));
        EXPECT_EQ(background->LocalScale(), Vector3(1, 1, 1));

        holder->GetComponent<LevelBackgroundPreloader>()->Dispose();
        // The removal is checked after frames have run, not straight after the Dispose.
        RunFrames();
        EXPECT_EQ(backdrop->ChildCount(), 0);
    }
}

TEST_F(LevelScenePreloadTest, APlatformsOwnPopupIsShownWhereOneIsMapped) {
    const Ref<ShowPopupActionPlatformDepends> button = InstantiateInLevel(R"({"components": [
        {"type": "ShowPopupActionPlatformDepends", "_sceneReferencePlatformFactory": "Bg/Data#QuitByPlatform"}]})")
                                                           ->GetComponent<ShowPopupActionPlatformDepends>();
    for (const auto& [platform, expected] : {std::pair{Platform::Android, "Other"}, std::pair{Platform::IOS, "Quit"}}) {
        // The same button serves both passes, so the platform has to be looked up at the time of
        // the action and not kept from its creation.
        Services::Get<EditorUtils::Settings>().platform = platform;
        button->Action();
        RunSeconds(0.5);
        EXPECT_TRUE(popups->IsShowingPopup(Scene(expected))) << expected;
        // Without this the popup of the first pass could still be open during the second.
        popups->HideAll();
        RunSeconds(0.5);
    }
}

TEST_F(LevelScenePreloadTest, APlatformsPopupClosesTheOpenOnesFirstOnlyWhenSoSet) {
    Services::Get<EditorUtils::Settings>().platform = Platform::IOS;
    for (const bool closesOthers : {false, true}) {
        // The JSON goes through fmt, so its literal braces are doubled. The single pair takes the
        // bool, which fmt writes as true or false, both valid JSON.
        const Ref<ShowPopupActionPlatformDepends> button =
            InstantiateInLevel(fmt::format(R"({{"components": [{{"type": "ShowPopupActionPlatformDepends",
                "_sceneReferencePlatformFactory": "Bg/Data#QuitByPlatform", "_closeOtherPopups": {}}}]}})",
                                           closesOthers))
                ->GetComponent<ShowPopupActionPlatformDepends>();
        Open("Other");
        button->Action();
        RunSeconds(1);
        EXPECT_TRUE(popups->IsShowingPopup(Scene("Quit"))) << closesOthers;
        // Other was opened first, so it stays open beneath Quit when the flag is false and has
        // gone when it is true.
        EXPECT_EQ(popups->IsShowingPopup(Scene("Other")), !closesOthers);
        popups->HideAll();
        RunSeconds(0.5);
    }
}

}
}
