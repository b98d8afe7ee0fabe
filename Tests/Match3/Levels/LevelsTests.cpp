/*
 * Tests the parts that choose, load and place a level, from finding it in a pack to holding its
 * assets and keeping its pivot still. The fixture writes three levels, four packs and three
 * cohorts as content, and each test builds just the components it needs from JSON. Services are
 * bound before the components that use them are instantiated, and a save file is written before
 * the saves start. Work that takes frames is awaited with RunUntil, and the cheat menus are driven
 * by ScriptedGui, which is given the buttons to press and records what was shown.
 */
#include "Core/AB/CohortsManager.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/GameStates/GameStatesSystem.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/LevelCompletion/LevelCompleteChecker.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/LevelCompletedCondition.h"
#include "Match3/Levels/LevelPack.h"
#include "Match3/Levels/LevelPackSelector.h"
#include "Match3/Levels/LevelPivot.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/Levels/LevelSystem.h"
#include "Tests/Core/Saves/SavingTest.h"
#include "Tests/Support/ScriptedGui.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

// Stands for a game in which no level is running, so in the test that binds it a level can count
// as completed only through the save.
class NoLevel final : public Object, public ICurrentLevelInfoProvider {
public:
    std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const override { return nullptr; }
    LevelReference CurrentLevelReference() const override { return {}; }
};

class LevelsTest : public SavingTest {
protected:
    // Each level can be named in two ways, by path ("Test/Levels#L1") and by id ("level.1"), and
    // the tests use both. L2 is in packs A and B, while the packs Cheats and Default have no
    // levels, since they are only compared with the pack that was chosen.
    LevelsTest() {
        WriteContent("Test/Levels.assets.json", R"({
            "L0": {"type": "Level", "id": "level.0"}, "L1": {"type": "Level", "id": "level.1"},
            "L2": {"type": "Level", "id": "level.2"}})");
        WriteContent("Test/Packs.assets.json", R"({
            "A": {"type": "LevelPack", "id": "pack.a", "_levels": ["Test/Levels#L0", "Test/Levels#L1", "Test/Levels#L2"]},
            "B": {"type": "LevelPack", "id": "pack.b", "_levels": ["Test/Levels#L2"]},
            "Cheats": {"type": "LevelPack", "id": "pack.cheats"},
            "Default": {"type": "LevelPack", "id": "pack.default"}})");
        WriteContent("Test/Cohorts.assets.json", R"({"A": {"type": "UserCohort", "id": "cohort.a"},
            "B": {"type": "UserCohort", "id": "cohort.b"}, "C": {"type": "UserCohort", "id": "cohort.c"}})");
    }

    static std::shared_ptr<LevelPack> Pack(const std::string& name) {
        // The tests compare the returned pointers, so they count on a second load of the same path
        // giving the same object.
        return Assets::Load<LevelPack>("Test/Packs#" + name);
    }

    /// A real asset manager, with the loading system that it listens to.
    Ref<AssetManager> StartAssets() {
        // These two are bound first, for the components created at the end. The four scene
        // components are bound by type, and the Instantiate that follows supplies them all on one
        // object.
        BindNewComponent<LowMemoryNotificationSystem>();
        Bind(MakeAsset<SceneAssetsDatabase>("Test/Scenes", R"({"type": "SceneAssetsDatabase", "id": "test.scenes"})"));
        BindSceneComponents<AssetManager, LoadingSystem, LoadingPrioritySystem, LoadingPresenter>();
        Instantiate(R"({"components": [{"type": "AssetManager"}, {"type": "LoadingSystem"},
            {"type": "LoadingPrioritySystem"}, {"type": "LoadingPresenter"}]})");
        return Resolve<AssetManager>();
    }

    Ref<CheatPanel> BindCheatPanel() {
        // The panel stays inactive and is never drawn: the tests need it to be bound, and one of
        // them raises its ActivityChanged by hand.
        return Bind(Spawn(R"({"active": false, "components": [{"type": "CheatPanel"}]})")->GetComponent<CheatPanel>());
    }
};

TEST_F(LevelsTest, APackFindsALevelByItsAssetIdAndReportsEntriesWithout) {
    const auto pack = Pack("A");
    // The path of L1 gives index 1 and the id of L2 gives index 2: both spellings lead to the same
    // kind of match. A level that the pack lacks gives -1.
    EXPECT_EQ(pack->FindLevelIndex(LevelReference("Test/Levels#L1")), 1);
    EXPECT_EQ(pack->FindLevelIndex(LevelReference("level.2")), 2);
    EXPECT_EQ(Pack("B")->FindLevelIndex(LevelReference("Test/Levels#L0")), -1);

    // The entries are null, L0, null. The report comes once for the whole pack, with the count 2,
    // and not once for each gap.
    MakeAsset<LevelPack>("Test/Holey",
                         R"({"type": "LevelPack", "id": "pack.holey", "_levels": [null, "Test/Levels#L0", null]})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("LevelPack 'Holey' has 2 null reference(s) to level"));
}

TEST_F(LevelsTest, ThePackIsTheCheatsOneElseTheCohortsElseTheDefault) {
    StartSaves();
    BindCheatPanel();
    const Ref<SaveGroup> group = AddGroup();
    const auto cohorts = Bind(Instantiate<CohortsManager>(R"({"components": [{"type": "CohortsManager",
        "_cohorts": ["Test/Cohorts#A", "Test/Cohorts#B", "Test/Cohorts#C"]}]})"));
    // Enabled only when the cohorts manager exists; the completion test keeps the same order with
    // its checker.
    group->SetEnabled(true);
    // Makes a new selector for each case, so no choice is carried over from the one before. The
    // cheats field is left out of the JSON altogether when the case has no cheats pack.
    const auto selector = [&](std::string_view elements, std::string_view cheats) {
        return Instantiate<LevelPackSelector>(fmt::format(
            R"({{"components": [{{"type": "LevelPackSelector", "_elements": {}, "_defaultLevelPack": "Test/Packs#Default"{}}}]}})",
            elements, cheats.empty() ? "" : fmt::format(R"(, "_selectedCheatsLevelPack": "{}")", cheats)));
    };
    // Cohort C is in no pair on purpose, so it is the one that falls through to the default pack.
    const std::string_view elements = R"([["Test/Cohorts#A", "Test/Packs#A"], ["Test/Cohorts#B", "Test/Packs#B"]])";

    const struct {
        std::string cohort;
        std::string_view cheats;
        std::string pack;
    } cases[] = {{"A", "", "A"}, {"B", "", "B"}, {"C", "", "Default"}, {"C", "Test/Packs#Cheats", "Cheats"}};
    // A and B find their own packs and C gets Default. The last case keeps cohort C and adds a
    // cheats pack, and the answer changes from Default to Cheats.
    for (const auto& test : cases) {
        // The cohort is chosen as a player of the cheat menu would do it: the script presses the
        // button with that name during the DrawCheats call that follows.
        ScriptedGui::Install().presses = {test.cohort};
        cohorts->DrawCheats({}, {});
        EXPECT_EQ(selector(elements, test.cheats)->GetLevelPack(), Pack(test.pack)) << test.cohort << test.cheats;
    }

    // A cohort listed twice fails the first choice; later ones use what was mapped before it.
    ScriptedGui::Install().presses = {"B"};
    cohorts->DrawCheats({}, {});
    const auto twice = selector(R"([["Test/Cohorts#B", "Test/Packs#B"], ["Test/Cohorts#B", "Test/Packs#A"]])", "");
    // The first pair, B to pack B, is mapped before the second one throws. The next call finds
    // that pair and returns pack B, not the pack A of the repeated entry.
    EXPECT_THROW(twice->GetLevelPack(), ArgumentError);
    EXPECT_EQ(twice->GetLevelPack(), Pack("B"));
}

TEST_F(LevelsTest, AGroupIsCompletedWhenAnyOfItsLevelsHasBeenWon) {
    // Must be on disk before StartSaves. It marks level.1, the id of L1, as won, while the groups
    // below name their levels by path, so the condition has to match the two spellings.
    WriteSave("global.json", R"({"LevelCompleteChecker":{"Completed":["level.1"]}})");
    StartSaves();
    const Ref<SaveGroup> group = AddGroup();
    BindNewComponent<GameStatesSystem>();
    const auto noLevel = std::make_shared<NoLevel>();
    Bind<ICurrentLevelInfoProvider>(Ref<ICurrentLevelInfoProvider>(noLevel));
    Bind(Instantiate<LevelCompleteChecker>(R"({"components": [{"type": "LevelCompleteChecker"}]})"));
    group->SetEnabled(true);

    WriteContent("Test/Groups.assets.json", R"({
        "Early": {"type": "AbLevelRefGroup", "id": "group.early", "_levels": ["Test/Levels#L0"]},
        "Either": {"type": "AbLevelRefGroup", "id": "group.either", "_levels": ["Test/Levels#L0", "Test/Levels#L1"]}})");
    // Without a group the condition is false; Early has only L0, which isn't won; Either adds L1,
    // which is, and one won level is enough. Only the first element spells out std::pair, the
    // others take its type. Inside the loop, group is the asset path and hides the save group
    // declared above.
    for (const auto& [group, expected] :
         {std::pair("", false), {"Test/Groups#Early", false}, {"Test/Groups#Either", true}}) {
        // Tests the first character of the C string, so an empty path leaves the field out of the
        // JSON.
        const std::string field = *group ? fmt::format(R"(, "_checkLevelAbGroup": "{}")", group) : "";
        const auto condition = Instantiate<LevelCompletedCondition>(
            fmt::format(R"({{"components": [{{"type": "LevelCompletedCondition"{}}}]}})", field));
        EXPECT_EQ(condition->ShouldBeActive(), expected) << group;
    }
}

TEST_F(LevelsTest, EachChipViewIsLoadedOnceAndHeldUntilTheLevelEnds) {
    StartAssets();
    const auto preloader = Bind(Instantiate<LevelResourcesPreloader>(R"({"components": [
        {"type": "LevelResourcesPreloader"}]})"));
    int preloads = 0;
    preloader->Preloaded += {this, [&] { ++preloads; }};
    // With nothing to load, the process is complete on return, yet Preloaded is still raised, so a
    // listener needs no special case for an empty level.
    EXPECT_TRUE(preloader->Preload()->IsCompleted());
    EXPECT_EQ(preloads, 1);

    WriteContent("Test/View.template.json", R"({"name": "View"})");
    WriteContent("Test/Other.template.json", R"({"name": "Other"})");
    const AssetReference<GameObject> view("Test/View");
    // Names Test/View three times through two kinds of component, along with a null entry. The
    // preloader must cope with the repeats and with the gap.
    Instantiate(R"({"components": [
        {"type": "ChipPresenterPreloader", "_presenterReference": "Test/View"},
        {"type": "MandatoryPreloadingAssets", "_mandatoryChipPresenters": ["Test/View"],
         "_colorChipPresenters": ["Test/View", null]}]})");
    preloader->AddToPreload(AssetReference<GameObject>());
    // Other exists as content but nobody asked for it, so Get gives null instead of loading it on
    // the spot. An empty reference gives null too.
    EXPECT_FALSE(preloader->Get(AssetReference<GameObject>("Test/Other")));
    EXPECT_FALSE(preloader->Get(AssetReference<GameObject>()));

    const ProcessPtr process = preloader->Preload();
    // There is a real asset to load now, so the process needs frames to finish. The test stops
    // here if it never does, as the next steps need the view.
    ASSERT_TRUE(RunUntil({this, [&] { return process->IsCompleted(); }}));
    // One more than before: the event is raised for each Preload, not for each reference.
    EXPECT_EQ(preloads, 2);
    ASSERT_TRUE(preloader->Get(view));
    EXPECT_EQ(preloader->Get(view)->Name(), "View");
    // The path is held, but as a GameObject. Asking for it as a Level throws, unlike a path that
    // isn't held, which gives null.
    EXPECT_THROW(preloader->Get(AssetReference<Level>("Test/View")), InvalidCastError);

    preloader->Dispose();
    EXPECT_FALSE(preloader->Get(view));
}

TEST_F(LevelsTest, OneLevelIsHeldAtATimeAndTheCheatsPickAnother) {
    StartAssets();
    const Ref<CheatPanel> cheats = BindCheatPanel();
    BindNewComponent<GameStatesSystem>();
    const auto system = Instantiate<LevelSystem>(R"({"components": [{"type": "LevelSystem",
        "_levelPack": "Test/Packs#A"}]})");
    // Waits for the load to finish and then names the level that the system holds, which need not
    // be the one just asked for.
    const auto loaded = [&](const ProcessPtr& process) {
        EXPECT_TRUE(RunUntil({this, [&] { return process->IsCompleted(); }}));
        return system->CurrentLevel() ? system->CurrentLevel()->Name() : "none";
    };
    EXPECT_EQ(loaded(system->LoadLevelAsset(LevelReference("Test/Levels#L0"), nullptr)), "L0");
    // The load of L1 completes, but L0 is still held: the current level has to be disposed of
    // before another can take its place.
    EXPECT_EQ(loaded(system->LoadLevelAsset(LevelReference("Test/Levels#L1"), Pack("A"))), "L0");
    system->DisposeLevelAsset();
    EXPECT_EQ(system->CurrentLevel(), nullptr);

    ScriptedGui& gui = ScriptedGui::Install();
    gui.presses = {"A"};
    // The menu takes two draws: the first shows the packs and opens A, the second shows A's levels
    // and presses one. The list compared below runs on through both, which is why "Back" follows
    // "A".
    system->DrawCheats({}, {});
    gui.presses = {"1: level.1"};
    system->DrawCheats({}, {});
    EXPECT_THAT(gui.shown,
                testing::ElementsAre("Packs:", "A", "Back", "Levels:", "0: level.0", "1: level.1", "2: level.2"));
    ASSERT_TRUE(RunUntil({this, [&] { return system->CurrentLevel() != nullptr; }}));
    // The level picked in the menu counts as held like any other, so asking for L2 leaves L1 in
    // place.
    EXPECT_EQ(loaded(system->LoadLevelAsset(LevelReference("Test/Levels#L2"), nullptr)), "L1");

    // Hiding the panel closes the pack.
    cheats->ActivityChanged.Raise(false);
    // Cleared so that the comparison sees a single draw, which must begin with the packs again and
    // not with pack A's levels.
    gui.shown.clear();
    system->DrawCheats({}, {});
    EXPECT_THAT(gui.shown, testing::ElementsAre("Packs:", "A"));
}

TEST_F(LevelsTest, ThePivotStaysWhileItsParentFollowsTheCamera) {
    const auto aligner = Bind(Spawn(R"({"active": false, "components": [{"type": "Match3CameraAligner"}]})")
                                  ->GetComponent<Match3CameraAligner>());
    const Ref<GameObject> level = Instantiate(R"({"name": "Level", "children": [
        {"name": "Pivot", "position": [1, 1], "components": [{"type": "LevelPivot", "_grid": "./Grid", "_field": "./Field"}],
         "children": [{"name": "Grid", "position": [2, 0]}, {"name": "Field", "position": [0, 3]}]}]})");
    // Lets the pivot start and take note of its place before the camera position is raised.
    RunFrames();
    const Ref<Transform> pivot = level->GetTransform()->Find("Pivot");
    // The parent takes x and y and keeps its own z, so (5, 6, 9) puts it at (5, 6, 0). The pivot
    // must stay at (1, 1, 0) in the world, which makes its position relative to the parent (-4,
    // -5, 0).
    aligner->UpdateCameraPosition.Raise({5, 6, 9});
    EXPECT_EQ(level->GetTransform()->Position(), Vector3(5, 6, 0));
    EXPECT_EQ(pivot->Position(), Vector3(1, 1, 0));

    pivot->Find("Grid")->SetLocalPosition({7, 7, 7});
    pivot->Find("Field")->SetLocalPosition({8, 8, 8});
    // Deactivating the pivot puts Grid and Field back to the local positions they began with, (2,
    // 0, 0) and (0, 3, 0), whatever moved them in between.
    pivot->GetGameObject()->SetActive(false);
    EXPECT_EQ(pivot->Find("Grid")->LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(pivot->Find("Field")->LocalPosition(), Vector3(0, 3, 0));
    // An inactive pivot no longer listens, so the level stays at (5, 6, 0) and doesn't go to the
    // origin.
    aligner->UpdateCameraPosition.Raise({0, 0, 0});
    EXPECT_EQ(level->GetTransform()->Position(), Vector3(5, 6, 0));
}

}
}
