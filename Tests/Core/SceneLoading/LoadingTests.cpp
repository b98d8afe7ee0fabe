/*
 * Drives scene loading in a launched game and compares what happened with a journal, the list of
 * open scenes and the logged errors. The fixture writes screen and load events into the same
 * journal as the scenes' own steps, so one list shows the order across both. TakeJournal and
 * TakeErrors hand over what has gathered since the last call and clear it, so the place of each
 * call decides what the next check sees. Tests move the game on with RunFrames, RunSeconds or
 * RunUntil. The later ones work directly on the asset manager, the resource hubs and the context
 * registry.
 */
#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/DependencyInjection/SceneContext.h"
#include "Core/DependencyInjection/SceneContextRegistry.h"
#include "Core/Inventory/CountedItem.h"
#include "Core/LoadingScreens/LoadingScreenLockHelper.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/ResourceLoading/ResourceLoaderHub.h"
#include "Core/ResourceLoading/SingleResourceHandle.h"
#include "Core/SceneLoading/LoadingInitiators.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/SceneLoading/SceneDependenciesComparer.h"
#include "Core/SceneLoading/SceneLoader.h"
#include "Tests/Core/SceneLoading/SceneFlowTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoadingTest : public SceneFlowTest {
protected:
    // Launch has to come first, because the presenter can be found only in a running game. Notes
    // are taken from here on, so entries of the launch itself by these three events are not in the
    // journal.
    LoadingTest() {
        Launch();
        const Ref<LoadingPresenter> presenter = Find<LoadingPresenter>();
        presenter->ScreenShowing += [] { Note("screen showing"); };
        presenter->ScreenHidden += [] { Note("screen hidden"); };
        _loading->SceneLoaded += [](const SceneReferencePtr& scene) { Note(scene->Name() + " loaded"); };
    }

    // Made through the project's instantiator, so the helper gets its dependencies from the
    // project context and not from a scene that a load may replace.
    static Ref<LoadingScreenLockHelper> AddLockHelper() {
        return ProjectContext::Instance()
            ->GetInstantiator()
            ->InstantiateComponentOnNewGameObject<LoadingScreenLockHelper>();
    }
};

TEST_F(LoadingTest, ASingleLoadRunsItsStepsInOrderBehindTheScreen) {
    _loading->LoadSceneSingle(SceneRef("Level"), ScreenType::Logo);
    // After 0.15 seconds the screen is still on its way up, and no scene may have been touched
    // before it covers the view.
    RunSeconds(0.15);
    EXPECT_THAT(TakeJournal(), ElementsAre("screen showing"));
    EXPECT_THAT(OpenScenes(), ElementsAre("Entry"));

    RunSeconds(1);
    // Core is finished before Global starts, and Global before Level, while Level and its part Hud
    // take each step together. The screen goes before "Level loaded" is told, so a listener to
    // SceneLoaded can count on a clear view.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Core init", "Core preload", "Core active", "Core loaded", "Global init", "Global preload",
                            "Global active", "Global loaded", "Level init", "Hud init", "Level preload", "Hud preload",
                            "Level active", "Hud active", "screen hidden", "Level loaded"));
    EXPECT_THAT(OpenScenes(), ElementsAre("Core", "Global", "Level", "Hud"));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Level");

    Enter("Rooms");
    // Leaving runs in reverse, Hud before Level. Core and Global are needed by Rooms too, so they
    // stay open and take no step again. No screen entries appear, as this load asks for none.
    EXPECT_THAT(TakeJournal(), ElementsAre("Hud dispose", "Level dispose", "Rooms init", "Rooms preload",
                                           "Rooms active", "Rooms loaded"));
    EXPECT_THAT(OpenScenes(), ElementsAre("Core", "Global", "Rooms"));
}

TEST_F(LoadingTest, TheScreenIsToldHiddenWhileItIsStillThere) {
    const Ref<LoadingScreenProvider> provider = Find<LoadingScreenProvider>();
    // Asks the provider at the very moment of the event, so a listener to ScreenHidden may still
    // use the screen. By the end of Enter it must be gone.
    Find<LoadingPresenter>()->ScreenHidden +=
        [provider] { Note(provider->GetLoadingScreen() ? "screen there" : "screen gone"); };
    Enter("Rooms", ScreenType::Logo);
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"screen hidden", "screen there"}));
    EXPECT_FALSE(provider->GetLoadingScreen());
}

TEST_F(LoadingTest, AScreenPutUpAgainWhenTheLastWasHiddenIsTheOnlyOneAndGoesInItsTurn) {
    const auto screensUp = [] { return SceneManager::FindAll<LoadingScreen>().size(); };
    bool isAgain = false;
    Find<LoadingPresenter>()->ScreenHidden += [&] {
        // The exchange lets just the first hiding start another load. Without it, the hiding after
        // Level would ask for Level again.
        if (!std::exchange(isAgain, true)) {
            _loading->LoadSceneSingle(SceneRef("Level"), ScreenType::Logo);
        }
    };
    _loading->LoadSceneSingle(SceneRef("Rooms"), ScreenType::Logo);
    // Both conditions are needed: Rooms may be active while its screen is still up, and the second
    // load begins only once that screen is told hidden. The count then shows that the old screen
    // does not linger beside the new one.
    ASSERT_TRUE(RunUntil([&] { return _loading->IsSceneActive(SceneRef("Rooms")) && isAgain; }));
    EXPECT_EQ(screensUp(), 1U) << "while the second load runs";
    ASSERT_TRUE(RunUntil([&] { return _loading->IsSceneActive(SceneRef("Level")); }));
    RunSeconds(1);
    EXPECT_FALSE(Find<LoadingPresenter>()->IsScreenUp());
    EXPECT_EQ(screensUp(), 0U) << "once the second load is over";
}

TEST_F(LoadingTest, AHundredLoadsBackAndForthLeaveNoObjectBehind) {
    const auto roundTrip = [&] {
        Enter("Level", ScreenType::Logo);
        Enter("Rooms", ScreenType::Logo);
        Find<PopupSystem>()->Show(SceneRef("A"));
        RunSeconds(0.3);
    };
    // Two trips come before the count, so that whatever is created once and then kept is already
    // there. The fifty trips after it make two loads each, the hundred of the name. Each count is
    // taken at the same point of a trip, with popup A just asked for, so the numbers can be
    // compared directly.
    roundTrip();
    roundTrip();
    const int liveObjects = Object::LiveCount();
    for (int trip = 0; trip < 50; ++trip) {
        roundTrip();
    }
    EXPECT_EQ(Object::LiveCount(), liveObjects);
}

TEST_F(LoadingTest, AnItemSpentInOneRunIsSpentInTheNext) {
    // Looks the container up at each call, since Restart ends the run and an object found before
    // it must not be used after it.
    const auto coins = [] {
        return Find<CountedItemInstanceContainer>()->GetInstance(Assets::Load<CountedItem>("Flow/Data#Coins"));
    };
    Enter("Rooms");
    EXPECT_TRUE(coins()->TrySpend(4));
    Restart();
    Launch();
    Enter("Rooms");
    // Four spent and six left: the spending has to reach the save before Restart, and be read back
    // once only. Spent twice, the count would be lower; not saved, it would be higher.
    EXPECT_EQ(coins()->Count(), 6);
}

TEST_F(LoadingTest, ASceneThatFailsFreesTheScreenTheInputAndThePriority) {
    Enter("Rooms");
    // A helper holds the screen up until its locks are given back, and here nobody takes one. A
    // failed load has to free the screen all the same.
    AddLockHelper();
    const ProcessPtr load = _loading->LoadSceneSingle(SceneRef("Missing"), ScreenType::Logo);
    // The input is locked inside the call itself, before a frame has run, so no input slips in
    // between the request and the load.
    EXPECT_TRUE(Find<InputLockSystem>()->IsLocked());
    RunSeconds(1);
    EXPECT_TRUE(load->GetError());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Flow/Missing")));
    EXPECT_FALSE(_loading->IsSceneLoaded(SceneRef("Missing")));
    EXPECT_FALSE(Find<LoadingPresenter>()->IsScreenUp());
    EXPECT_FALSE(Find<InputLockSystem>()->IsLocked());
    EXPECT_EQ(LoadingQueue::Priority(), LoadingPriority::Low);

    // An ordinary load afterwards shows that the failure did not leave the queue blocked.
    Enter("Rooms");
    EXPECT_THAT(OpenScenes(), ElementsAre("Core", "Global", "Rooms"));
}

TEST_F(LoadingTest, ASceneWhoseInstallerFailsStartsNothingAndItsLoadFailsWithThatErrorEachTime) {
    Enter("Rooms");
    TakeJournal();
    _loading->LoadingFailed += [](const SceneReferencePtr& scene) { Note(scene->Name() + " failed"); };
    // Asked again, it fails the same way: the first attempt has left nothing behind, not even of the part after it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        // The handler writes to `error` by reference, so the load has to fail within this pass of
        // the loop. The RunSeconds below gives it time to do so.
        _loading->LoadSceneSingle(SceneRef("Broken"), ScreenType::Logo)
            ->DoWhenErrorOccured([&error](const std::exception_ptr& failure) {
                try {
                    // An exception_ptr can't be read directly; throwing it again is the way to
                    // reach its message.
                    std::rethrow_exception(failure);
                } catch (const std::exception& thrown) {
                    error = thrown.what();
                }
            });
        RunSeconds(1);
        EXPECT_EQ(error, "The installer broke");
        // Kept in a variable because taking the journal empties it and two checks need it. The
        // second check allows entries of other scenes, but of those that start with "Broken" only
        // the failure notice.
        const std::vector<std::string> journal = TakeJournal();
        EXPECT_THAT(journal, testing::Contains("Broken failed"));
        EXPECT_THAT(journal, testing::Each(testing::AnyOf(testing::Not(testing::StartsWith("Broken")),
                                                          testing::Eq("Broken failed"))))
            << "neither the scene nor its part starts";
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The installer broke")));
        EXPECT_FALSE(_loading->IsSceneLoaded(SceneRef("Broken")));
        EXPECT_FALSE(Find<LoadingPresenter>()->IsScreenUp());
        EXPECT_FALSE(Find<InputLockSystem>()->IsLocked());
    }

    Enter("Rooms");
    EXPECT_THAT(OpenScenes(), ElementsAre("Core", "Global", "Rooms"));
}

TEST_F(LoadingTest, AFailedPreloadUnloadsItsTree) {
    Enter("Rooms");
    // The same process is kept here and in the journal, where the scene's preload step picks it
    // up. The load therefore hangs in the preload until the test settles it.
    const ProcessPtr preload = Services::Get<FlowJournal>().preload = DeferredAsyncProcess::Create();
    const ProcessPtr load = _loading->LoadSceneSingle(SceneRef("Level"), ScreenType::Logo);
    RunSeconds(1);
    // The expected value comes to 0.5 + 0.5 × 0.422, about 0.711: the load stands partway through
    // its second half and does not move on while the preload waits.
    EXPECT_THAT(load->Progress(), testing::FloatNear(0.5F + 0.5F * 0.511F / 1.211F, 0.001F));
    preload->OnErrorOccured(std::make_exception_ptr(IoError("no level")), true);
    RunSeconds(1);
    EXPECT_FALSE(Find<LoadingPresenter>()->IsScreenUp());
    // Rooms had already left to make way for Level and is not brought back, so only the shared
    // scenes remain.
    EXPECT_THAT(OpenScenes(), ElementsAre("Core", "Global"));
}

TEST_F(LoadingTest, ASingleLoadAskedDuringAnotherJoinsItOrWaitsForIt) {
    const ProcessPtr first = _loading->LoadSceneSingle(SceneRef("Level"), ScreenType::Logo);
    // Asking for the scene that is already loading returns the very same process. Asking for
    // another one, as Enter does next, waits until the first is done. Both requests log an error
    // naming the new scene, but the load is carried out either way.
    EXPECT_EQ(_loading->LoadSceneSingle(SceneRef("Level"), ScreenType::Logo), first);
    Enter("Rooms", ScreenType::Logo);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("New scene name: Level"), HasSubstr("New scene name: Rooms")));
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_THAT(OpenScenes(), ElementsAre("Core", "Global", "Rooms"));
    // The second load takes over the screen of the first, so it is told showing once for both.
    EXPECT_EQ(std::ranges::count(TakeJournal(), "screen showing"), 1);
}

TEST_F(LoadingTest, AStaticSceneAskedTwiceIsOneLoad) {
    const ProcessPtr first = _loading->LoadStaticScene(SceneRef("Core"));
    EXPECT_EQ(_loading->LoadStaticScene(SceneRef("Core")), first);
    // The process is still running here, which proves that the second call joined a load under way
    // and did not merely return a finished one.
    EXPECT_FALSE(first->IsCompleted());
}

TEST_F(LoadingTest, TheScreenStaysUntilEveryLockOfTheHelperIsGivenBack) {
    const Ref<LoadingScreenLockHelper> helper = AddLockHelper();
    // With no screen up there is nothing to lock, so the helper returns null and callers have to
    // expect that.
    EXPECT_EQ(helper->Lock(), nullptr);
    _loading->LoadSceneSingle(SceneRef("Rooms"), ScreenType::Logo);
    // Two seconds are more than a load needs, yet the last entry below is still "Rooms active".
    // The helper's presence alone holds the screen until locks have been taken and all given back.
    // Of two locks, disposing one changes nothing; "Rooms loaded" waits for the second, as it
    // follows the hiding.
    RunSeconds(2);
    const auto first = helper->Lock();
    const auto second = helper->Lock();
    first->Dispose();
    RunSeconds(1);
    EXPECT_EQ(TakeJournal().back(), "Rooms active");
    second->Dispose();
    RunSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("screen hidden", "Rooms loaded"));
}

TEST_F(LoadingTest, ARequestWhileTheScreenHidesGetsANewScreen) {
    const ProcessPtr first = _loading->LoadSceneSingle(SceneRef("Rooms"), ScreenType::Logo);
    ASSERT_TRUE(RunUntil([&] { return first->IsCompleted(); }));
    TakeJournal();
    _loading->LoadSceneSingle(SceneRef("Level"), ScreenType::Logo);
    // No frame runs between the request and this check. The new request itself finishes the hiding
    // at once and tells the old load's end before its own screen starts, so the events of the two
    // loads never mix.
    EXPECT_THAT(TakeJournal(), ElementsAre("screen hidden", "Rooms loaded", "screen showing"));
    RunSeconds(1);
    EXPECT_EQ(TakeJournal().back(), "Level loaded");
}

TEST_F(LoadingTest, APreloadedSceneIsKeptUntilMemoryIsCritical) {
    Enter("Rooms");
    _loading->PreloadScene(SceneRef("A"));
    RunSeconds(0.2);
    // A single load closes the scenes it does not need, but a preloaded one is spared. It stays
    // loaded without being active until low memory is reported, and only then goes.
    Enter("Level");
    EXPECT_TRUE(_loading->IsSceneLoaded(SceneRef("A")));
    EXPECT_FALSE(_loading->IsSceneActive(SceneRef("A")));
    Application::ReportLowMemory();
    RunSeconds(0.2);
    EXPECT_THAT(OpenScenes(), ElementsAre("Core", "Global", "Level", "Hud"));
}

TEST_F(LoadingTest, FreeingAssetsAfterAnUnloadIsAStepAsLongAsTheUnload) {
    Enter("Rooms");
    // Two scenes are unloaded, one a frame. Without freeing assets, one of two is 0.5. With it,
    // the freeing weighs as much as both unloads together, so one scene is half of the first half,
    // 0.25.
    for (const auto& [unloadAssets, progressAfterOneScene] : {std::pair{false, 0.5F}, std::pair{true, 0.25F}}) {
        SCOPED_TRACE(unloadAssets);
        std::vector<ResourceHandlePtr> handles;
        for (const char* popup : {"A", "B"}) {
            handles.push_back(_loading->LoadSceneAdditive(SceneRef(popup), LoadingSystem::InitializationMode::None));
        }
        // Both scenes must have arrived before their handles are disposed, so that two of them are
        // there to unload and the progress divides as expected.
        ASSERT_TRUE(RunUntil([&] {
            return std::ranges::all_of(
                handles, [](const ResourceHandlePtr& handle) { return handle->LoadProcess()->IsCompleted(); });
        }));
        for (const ResourceHandlePtr& handle : handles) {
            handle->Dispose();
        }
        const ProcessPtr unloading = _loading->UnloadReleasedScenes(unloadAssets, false, false, false, true);
        RunFrames(1);
        EXPECT_FLOAT_EQ(unloading->Progress(), progressAfterOneScene);
        RunFrames(1);
        EXPECT_TRUE(unloading->IsCompleted());
        EXPECT_THAT(OpenScenes(), ElementsAre("Core", "Global", "Rooms"));
    }
}

TEST_F(LoadingTest, UnloadingASceneThatIsLeavingOrWasNeverLoadedIsLoggedWithItsName) {
    // A loader of the test's own, separate from the one in `_loading`, so the scenes it knows are
    // exactly those loaded here.
    LoadingSystem::SceneLoader loader(Assets::Load<SceneAssetsDatabase>("Flow/Data#Database"));
    const ResourceHandlePtr handle = loader.LoadScene(SceneRef("A"), LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return handle->LoadProcess()->IsCompleted(); }));
    handle->Dispose();
    // Disposing the handle does not unload the scene by itself; this call does, and it logs
    // nothing. Asking again for A while it is leaving is treated like asking for B, which was
    // never loaded: an error with the name, and a process that is already completed, so a caller
    // waiting on it can't hang.
    const ProcessPtr unloading = loader.UnloadScene(SceneRef("A"));
    for (const char* scene : {"A", "B"}) {
        EXPECT_TRUE(loader.UnloadScene(SceneRef(scene))->IsCompleted());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Scene A (SceneReference) is not loaded using SceneLoader.",
                                          "Scene B (SceneReference) is not loaded using SceneLoader."));
    ASSERT_TRUE(RunUntil([&] { return unloading->IsCompleted(); }));
    EXPECT_FALSE(loader.GetScene(SceneRef("A")));
}

TEST_F(LoadingTest, ReloadingEndsEverythingDependantsFirstAndOpensTheFirstScene) {
    Enter("Level");
    TakeJournal();
    // Switched off on purpose: the flag is static and outlives the scenes, so the last check can
    // show that the reload switches it on again.
    LoadingInitiatorBase::SetInitiatorsEnabled(false);
    _loading->ReloadGame();
    RunSeconds(0.5);
    // The exact reverse of the order in which these scenes are initialised, so a scene can still
    // use what it depends on while it is disposed. `_loading` is gone as well, since the reload
    // ends the project's own objects too.
    EXPECT_THAT(TakeJournal(), ElementsAre("Hud dispose", "Level dispose", "Global dispose", "Core dispose"));
    EXPECT_THAT(OpenScenes(), ElementsAre("Entry"));
    EXPECT_FALSE(_loading);
    EXPECT_TRUE(LoadingInitiatorBase::AreInitiatorsEnabled());
}

TEST_F(LoadingTest, AnUnrelatedSceneBetweenTwoDoesNotUpsetTheirOrder) {
    const auto data = Assets::Load<LoadingDependenciesData>("Flow/Data#Dependencies");
    const auto database = Assets::Load<SceneAssetsDatabase>("Flow/Data#Database");
    // Entry is related to neither of the others. If unrelated scenes merely counted as equal, a
    // sort could compare Core with Entry and Entry with Rooms, find nothing to swap, and leave
    // Core ahead of its dependant Rooms.
    EXPECT_THAT(LoadingSystem::SceneDependenciesComparer(*data, *database)
                    .Sorted({SceneRef("Core"), SceneRef("Entry"), SceneRef("Rooms")}),
                ElementsAre(SceneRef("Entry"), SceneRef("Rooms"), SceneRef("Core")));
}

TEST_F(LoadingTest, CyclicScenesAndControlsAreRefused) {
    // Two shapes of cycle: Core and Global need each other through two entries, and the control
    // lists itself as its own child. Both are refused while the asset loads, so code that walks
    // these trees later needs no guard against endless loops.
    WriteContent("Cyclic.assets.json", R"({
        "Scenes": {"type": "LoadingDependenciesData", "id": "cyclic", "_scenesDependencies": [
            {"_scene": "Flow/Refs#Core", "_dependencies": ["Flow/Refs#Global"]},
            {"_scene": "Flow/Refs#Global", "_dependencies": ["Flow/Refs#Core"]}]},
        "Control": {"type": "GameControl", "id": "cyclic.control", "_children": ["#Control"]}})");
    EXPECT_THROW(Assets::Load<LoadingDependenciesData>("Cyclic#Scenes"), ContentError);
    EXPECT_THROW(Assets::Load<GameControl>("Cyclic#Control"), ContentError);
}

TEST_F(LoadingTest, AnAssetLivesByItsHandlesAndItsSceneAndAStaleHandleSparesANewLoad) {
    Enter("Rooms");
    const Ref<AssetManager> assets = Find<AssetManager>();
    const AssetReference<GameObject> screen("Flow/Screen");
    const auto first = assets->LoadAssetAsync(screen, SceneRef("Rooms"));
    const auto second = assets->LoadAssetAsync(screen);
    // Two requests for one asset share a single load. The asset stays while one handle is left, so
    // disposing `first` does not take it from `second`.
    EXPECT_EQ(first->LoadProcess(), second->LoadProcess());
    RunFrames(2);
    first->Dispose();
    EXPECT_TRUE(second->GetAsset());
    Enter("Level");
    // The handle was never disposed, but the asset leaves with Rooms, even though this request
    // named no scene.
    EXPECT_FALSE(second->GetAsset());

    const auto fresh = assets->LoadAssetAsync(screen);
    RunFrames(2);
    // `second` belongs to the load that has ended. Disposing it now must not count against the new
    // load of the same asset, which goes only with its own handle.
    second->Dispose();
    EXPECT_TRUE(fresh->GetAsset());
    fresh->Dispose();
    EXPECT_FALSE(fresh->GetAsset());
}

/// One named "Early" preloads in the first stage and waits for the journal's process; one named "Broken" throws.
class NamedPreloader final : public BaseBehaviour, public IResourcePreloader {
    PreloadStage Stage() const override {
        return Name() == "Early" ? PreloadStage::MirrorResolving : PreloadStage::Default;
    }
    // The throw comes before the entry, so a broken preloader shows up in the errors and not in
    // the journal. A null process means there is nothing to wait for.
    ProcessPtr Preload() override {
        if (Name() == "Broken") {
            throw IoError("broken");
        }
        Services::Get<FlowJournal>().entries.push_back(Name());
        return Name() == "Early" ? Services::Get<FlowJournal>().preload : nullptr;
    }
};

KESTRANE_TYPE(NamedPreloader, BaseBehaviour, IResourcePreloader);

TEST_F(LoadingTest, AHubRunsPreloadersByStageAndLeavesNestedOnesToTheirOwnHub) {
    const ProcessPtr early = Services::Get<FlowJournal>().preload = DeferredAsyncProcess::Create();
    // Early stands last in the tree and is inactive, yet it runs first: the stage decides, and
    // inactive objects are included. The default stage waits until Early's process completes. Then
    // Broken's error is logged without stopping the rest, and Nested is started by the inner hub,
    // once and not twice.
    const Ref<GameObject> root = Spawn(R"({"components": [{"type": "ResourceLoaderHubBehaviour"}], "children": [
        {"name": "Broken", "components": [{"type": "NamedPreloader"}]},
        {"components": [{"type": "ResourceLoaderHubBehaviour"}], "children": [{"name": "Nested", "components": [{"type": "NamedPreloader"}]}]},
        {"name": "Early", "active": false, "components": [{"type": "NamedPreloader"}]}]})");
    const ProcessPtr all = root->GetComponent<IResourceLoaderHub>()->Preload();
    EXPECT_THAT(TakeJournal(), ElementsAre("Early"));
    early->OnCompleted();
    EXPECT_THAT(TakeJournal(), ElementsAre("Nested"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_TRUE(all->IsCompleted());
}

/// Notes its name and the length of the hubs' shared list when it loads, and when its handle is disposed. One named
/// "Broken" throws.
class NamedLoader final : public BaseBehaviour, public IResourceLoader {
    ResourceHandlePtr Load() override {
        if (Name() == "Broken") {
            throw IoError("broken");
        }
        Services::Get<FlowJournal>().entries.push_back(
            fmt::format("{} loads behind {}", Name(), Services::Get<ResourceLoaderCaches>().loaders.size()));
        return std::make_shared<SingleResourceHandle>(
            CompletedAsyncProcess::Instance(), [name = Name()](ActionDisposable& /*handle*/) {
                Services::Get<FlowJournal>().entries.push_back(name + " released");
            });
    }
};

KESTRANE_TYPE(NamedLoader, BaseBehaviour, IResourceLoader);

TEST_F(LoadingTest, HubsAtAnyDepthCollectIntoOneSharedListAndGiveItBackEmpty) {
    const Ref<GameObject> root = Spawn(
        R"({"name": "Outer", "components": [{"type": "ResourceLoaderHubBehaviour"}, {"type": "NamedLoader"}], "children": [
        {"name": "Broken", "components": [{"type": "NamedLoader"}]},
        {"components": [{"type": "ResourceLoaderHubBehaviour"}], "children": [{"name": "Nested", "components": [{"type": "NamedLoader"}]}]}]})");
    const auto hub = root->GetComponent<IResourceLoaderHub>();
    const ResourceHandlePtr all = hub->Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    all->Dispose();
    // The outer hub collects three entries: its own loader, Broken and the inner hub. While these
    // are being run, the inner hub adds Nested behind them, which makes four. Broken threw before
    // noting anything and has no handle, so two releases follow.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Outer loads behind 3", "Nested loads behind 4", "Outer released", "Nested released"));
    EXPECT_TRUE(hub->Preload()->IsCompleted());

    const ResourceLoaderCaches& caches = Services::Get<ResourceLoaderCaches>();
    // The list is shared by all hubs, so an entry left over, even after a loader has thrown, would
    // turn up in the next hub's run.
    EXPECT_TRUE(caches.loaders.empty());
    EXPECT_TRUE(caches.preloaders.empty());
}

TEST_F(LoadingTest, AContextMissingFromTheRegistryIsFoundInItsLoadedSceneOrItsAbsenceExplained) {
    Enter("Rooms");
    SceneContextRegistry& registry = ProjectContext::Instance()->GetSceneContextRegistry();
    const SceneReferencePtr global = SceneRef("Global");
    const Ref<SceneContext> context = registry.GetSceneContext(global);
    registry.UnregisterSceneContext(global);
    // With the entry removed, the registry searches the loaded scene and returns the same context,
    // but logs an error that tells how it was found.
    EXPECT_EQ(registry.GetSceneContext(global), context);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(
                                  HasSubstr("[IoC] SceneContext for scene '"),
                                  HasSubstr("' is not registered in SceneContextRegistry (scene is loaded, found "
                                            "SceneContext component manually, context root active: True)"))));
    registry.RegisterSceneContext(global, context);

    // Level is not loaded, so there is no scene to search and the registry throws. The call sits
    // in a lambda so that the matcher can catch the exception and check how its message ends.
    EXPECT_THAT([&] { registry.GetSceneContext(SceneRef("Level")); },
                testing::ThrowsMessage<InvalidOperationError>(
                    testing::EndsWith("is not registered in SceneContextRegistry (failed to find scene)")));
}

}
}
