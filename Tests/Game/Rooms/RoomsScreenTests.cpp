/*
 * Boots the whole game from its start scene to the rooms screen and checks swiping, unlocking,
 * choice of level and loading of the level's scene. A test first stores the progress and writes
 * the content that the start must see, then calls OpenRooms, which finds the swiper and the room
 * manager. Input is fed in as raw presses, moves and releases, and frames are run by hand so that
 * the game can react. Tests that go on into a level also need WriteLevelScenes before the load,
 * and wait for the loading process as well as the scene.
 */
#include "Core/DependencyInjection/BaseSceneInstaller.h"
#include "Core/DependencyInjection/SceneContext.h"
#include "Core/General/ICustomRandom.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Engine/Files/Preferences.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/World.h"
#include "Game/Installers/Match3Installer.h"
#include "Game/Installers/MetaInstaller.h"
#include "Game/Rooms/GameplayRoomSpawner.h"
#include "Game/Rooms/MetaRoomElement.h"
#include "Game/Rooms/PlayMatch3Button.h"
#include "Game/Rooms/RoomAnimationController.h"
#include "Game/Rooms/RoomController.h"
#include "Game/Rooms/RoomData.h"
#include "Game/Rooms/RoomLogicController.h"
#include "Game/Rooms/RoomManagerNew.h"
#include "Game/Rooms/UIRoomSwiper.h"
#include "Match3/Hud/RequirementInstancesPanel.h"
#include "Match3/Hud/RoomNewUI.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/Levels/LevelPack.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using Game::Runtime::Match3Installer;
using Game::Runtime::MetaInstaller;
using Game::Runtime::MetaRoomElement;
using Game::Runtime::PlayMatch3Button;
using Game::Runtime::RoomManagerNew;
using Game::Runtime::UIRoomSwiper;

// Rooms are numbered 0 to 11, so RoomCount itself is the first index past the end and RoomCount -
// 1 is the last room.
constexpr int RoomCount = 12;

using Game::Runtime::GameplayRoomSpawner;
using Game::Runtime::RoomAnimationController;
using Game::Runtime::RoomController;
using Game::Runtime::RoomLogicController;

/// A level without goals.
class NoGoals final : public BaseBehaviour, public IGoalsSystem {
public:
    // Returns a reference into this component, so the empty list lives as long as the component
    // does.
    const RequirementInstances& Goals() const override { return _goals; }

private:
    RequirementInstances _goals;
};

/// What the room's logic needs of a level's scene, and no board. The level's end and its goal views are never woken.
class RoomSceneInstaller final : public BaseSceneInstaller {
public:
    // The base bindings come first. The four scene components must stand in the level's scene,
    // which is why the scene text that uses this installer lists NoGoals, RoomNewUI,
    // RoomAnimationController and RoomLogicController.
    void InstallBindings(Context& context) override {
        BaseSceneInstaller::InstallBindings(context);
        context.BindSceneComponent<IGoalsSystem>();
        context.BindSceneComponent<RoomNewUI>();
        context.BindSceneComponent<RoomAnimationController>();
        context.BindSceneComponent<RoomLogicController>();
        // These two are needed as dependencies but have no place in the scene text, so they are
        // bound as ready instances.
        context.BindInstance(Dormant<LevelCompletionSystem>());
        context.BindInstance(Dormant<GoalInstancesHudPanel>());
    }

private:
    template <class T>
    static Ref<T> Dormant() {
        // The object goes into the template scene instead of the level's own scene, which is what
        // keeps its component asleep.
        const Ref<GameObject> object =
            GameObject::Create(ShortTypeName(typeid(T)), TypeOf<Transform>(), &World::Instance().TemplateScene());
        return object->AddComponent<T>();
    }
};

// Scene texts in this file name both components by these type names, so a rename here must be made
// there too.
KESTRANE_TYPE(NoGoals, BaseBehaviour, IGoalsSystem);
KESTRANE_TYPE(RoomSceneInstaller, BaseSceneInstaller);

/// The real game, from its start screen to its rooms screen.
class RoomsScreenTest : public EngineTest {
protected:
    static void SetPreference(const std::string& key, int value) { Services::Get<Preferences>().SetInt(key, value); }
    // A key that was not stored reads as -1, which keeps it apart from a stored 0.
    static int Preference(const std::string& key) { return Services::Get<Preferences>().GetInt(key, -1); }

    // Fills _swiper and _manager, which the other helpers and the tests dereference, so it must
    // run before them.
    void OpenRooms() {
        SceneManager::Load(Assets::FirstScene(), LoadSceneMode::Single);
        // Waits for both signs of a finished start: the swiper is active and the loading screen is
        // down. The presenter is searched among inactive objects too, because it may be switched
        // off once its screen is down.
        ASSERT_TRUE(RunUntil([] {
            const Ref<UIRoomSwiper> swiper = SceneManager::FindFirst<UIRoomSwiper>();
            const Ref<LoadingPresenter> loading = SceneManager::FindFirst<LoadingPresenter>(Inactive::Include);
            return swiper && swiper->IsActiveAndEnabled() && loading && !loading->IsScreenUp();
        }));
        _swiper = SceneManager::FindFirst<UIRoomSwiper>();
        _manager = SceneManager::FindFirst<RoomManagerNew>(Inactive::Include);
    }

    // Drags along a level line, so the distance is toX - fromX: 700 to 300 asks for the next room
    // and 300 to 700 for the one before. Frames run after each step so that press, move and
    // release are seen one after the other. The slide may still be going on at return, so callers
    // run more time before they check the room.
    void Swipe(float fromX, float toX) {
        Input::ReportPress({fromX, 500});
        RunFrames();
        Input::ReportMove({toX, 500});
        RunFrames();
        Input::ReportRelease();
        RunFrames();
    }

    // Presses and releases at one point, worked out before the press. The name is looked up below
    // the swiper, so this works only while the rooms screen exists.
    void Click(const std::string& name) {
        const Vector2 position = Input::ScreenPositionOf(*Object(name));
        Input::ReportPress(position);
        RunFrames();
        Input::ReportRelease();
        RunFrames();
    }

    // The child must exist, since the result of the search is used at once.
    Ref<GameObject> Object(const std::string& name) const {
        return _swiper->GetTransform()->Find(name)->GetGameObject();
    }

    /// Which cards show their room unlocked, and how many stars are lit on each.
    std::vector<std::pair<bool, int>> Cards() const {
        std::vector<std::pair<bool, int>> cards;
        for (const Ref<MetaRoomElement>& card : _swiper->RoomElements()) {
            int lit = 0;
            // A slot's first child is its lit star, so a slot counts when that child is switched
            // on.
            for (const Ref<Transform>& slot : card->StarsParent()->Children()) {
                lit += slot->GetChild(0)->GetGameObject()->IsActiveSelf() ? 1 : 0;
            }
            // Both objects are read, so a card that shows its locked and its unlocked picture
            // together, or neither, counts as locked.
            cards.emplace_back(card->UnlockedObj()->IsActiveSelf() && !card->LockedObj()->IsActiveSelf(), lit);
        }
        return cards;
    }

    // Gives -1 when no card is active. A second active card is reported as a failure and the loop
    // goes on, so the last active index is returned.
    int CardOnScreen() const {
        int shown = -1;
        for (int index = 0; index < std::ssize(_swiper->RoomElements()); ++index) {
            if (_swiper->RoomElements()[index]->GetGameObject()->IsActiveSelf()) {
                EXPECT_EQ(shown, -1) << "two cards are on screen";
                shown = index;
            }
        }
        return shown;
    }

    /// A stand-in for the level's scene and its heads-up display, which only have to open.
    void WriteLevelScenes() const {
        // The same text serves both scenes. It holds no goals, board or room, so a test that needs
        // more writes Scenes/Match3.scene.json again after this call and keeps the plain Hud
        // scene.
        const std::string scene = R"({"roots": [
        {"name": "Context", "active": false, "components": [{"type": "SceneRoot", "_rootType": "Context"},
            {"type": "SceneContext", "_installers": ["."]}, {"type": "BaseSceneInstaller"}, {"type": "ObjectLifetimeHandler"}]},
        {"name": "Main", "active": false, "components": [{"type": "SceneRoot"}, {"type": "StateMachine", "_states": [
            {"name": "Open", "actions": [{"type": "UnlockLoadingScreenHidingAction"}]}]}, {"type": "FSMLifetimeHandler"}]}]})";
        WriteContent("Scenes/Match3.scene.json", scene);
        WriteContent("Scenes/Hud.scene.json", scene);
    }

    // Stays true while one level replaces another, so a test that loads a second level must also
    // wait for its process to complete.
    static bool IsLevelOpen() { return SceneManager::ActiveScene()->Name() == "Match3"; }

    // Belongs to the rooms screen and goes away with it when a level opens.
    Ref<UIRoomSwiper> _swiper;
    // Outlives the rooms screen: tests go on asking it about the current level after the level's
    // scene has opened.
    Ref<RoomManagerNew> _manager;
};

// Nothing is stored and no load is asked for here, so the level info found below was prepared
// during the start itself.
TEST_F(RoomsScreenTest, AFreshRunOpensOnTheFirstRoomWithTheFirstLevelOfThePackLoaded) {
    OpenRooms();
    EXPECT_EQ(CardOnScreen(), 0);
    ASSERT_EQ(Cards().size(), RoomCount);
    EXPECT_EQ(Cards()[0], std::pair(true, 0));
    EXPECT_EQ(Cards()[1], std::pair(false, 0));
    EXPECT_TRUE(Object("Play")->IsActiveSelf());
    EXPECT_FALSE(Object("PlayLocked")->IsActiveSelf());

    const auto info = _manager->GetCurrentLevelInfo();
    ASSERT_TRUE(info);
    // The id is the pack's name, an underscore and the index in the pack: "Main" and 0 give
    // "Main_0".
    EXPECT_EQ(info->Id(), "Main_0");
    EXPECT_EQ(info->Index(), 0);
    EXPECT_EQ(info->GetLevel()->Id(), "level.00-Kitchen");
    EXPECT_EQ(_manager->SelectedLevelPackName(), "Main");
    EXPECT_EQ(_manager->RoomID()->Id(), "room.kitchen");
    EXPECT_EQ(_manager->GetRoomPrefabByRoomID(_manager->RoomID()).Key(), "Rooms/Kitchen");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(RoomsScreenTest, OpensOnTheHighestUnlockedRoomWithTheStarsOfEachLevel) {
    // The stored number is the highest unlocked index, not a count of rooms: 2 unlocks rooms 0, 1
    // and 2 and leaves room 3 locked.
    SetPreference(RoomManagerNew::LevelAmountDoneKey, 2);
    // Star keys end in the room's index, so room 1 shows two stars and room 2 shows three, while
    // room 0 has no key and shows none.
    SetPreference("LevelStar_1", 2);
    SetPreference("LevelStar_2", 3);
    OpenRooms();
    EXPECT_EQ(CardOnScreen(), 2);
    EXPECT_EQ(_swiper->CurrentRoomId(), 2);
    const auto cards = Cards();
    EXPECT_THAT(std::vector(cards.begin(), cards.begin() + 5),
                testing::ElementsAre(std::pair(true, 0), std::pair(true, 2), std::pair(true, 3), std::pair(false, 0),
                                     std::pair(false, 0)));
}

// The stored 99 is cut to 11 for the screen alone. The preference must still read 99 afterwards,
// so opening the screen may not write the cut value back.
TEST_F(RoomsScreenTest, AStoredProgressBeyondTheRoomsOpensTheLastRoomAndKeepsTheKey) {
    SetPreference(RoomManagerNew::LevelAmountDoneKey, 99);
    OpenRooms();
    EXPECT_EQ(CardOnScreen(), RoomCount - 1);
    EXPECT_EQ(Preference(RoomManagerNew::LevelAmountDoneKey), 99);
    EXPECT_TRUE(Object("Play")->IsActiveSelf());
}

TEST_F(RoomsScreenTest, ASwipeOfTheLeastDistanceMovesOneRoomAndALockedRoomCannotBePlayed) {
    WriteLevelScenes();
    SetPreference(RoomManagerNew::LevelAmountDoneKey, 2);
    OpenRooms();
    // The least swipe is 200 pixels: 700 to 501 is 199 and is ignored, 700 to 500 is exactly 200
    // and counts.
    Swipe(700, 501);
    RunSeconds(1);
    EXPECT_EQ(_swiper->CurrentRoomId(), 2) << "199 pixels are no swipe";

    Swipe(700, 500);
    EXPECT_TRUE(_swiper->IsMoving());
    // No time is run between the two swipes, so this one falls into the slide of the first. The
    // room goes from 2 to 3 and not on to 4.
    Swipe(700, 300);
    RunSeconds(1);
    EXPECT_FALSE(_swiper->IsMoving());
    EXPECT_EQ(_swiper->CurrentRoomId(), 3) << "a swipe during a slide moves nothing";
    EXPECT_EQ(CardOnScreen(), 3);
    EXPECT_TRUE(Object("PlayLocked")->IsActiveSelf());
    EXPECT_FALSE(Object("Play")->IsActiveSelf());

    // The play button's own click, as if a press reached it under the grey one: the room on screen is locked.
    const auto prepared = _manager->GetCurrentLevelInfo();
    Object("Play")->GetComponent<Button>()->Clicked.Raise();
    RunSeconds(1);
    ASSERT_FALSE(IsLevelOpen()) << "the locked room's level opened";
    // Compares the shared pointers, so even a fresh info for the same level would fail here.
    EXPECT_EQ(_manager->GetCurrentLevelInfo(), prepared) << "no level was prepared";
    // -1 means that no level chosen on the rooms screen is waiting to be loaded.
    EXPECT_EQ(_manager->LevelIdFromMeta(), -1);
    EXPECT_FALSE(_swiper->GetGameObject()->GetComponent<PlayMatch3Button>()->WasPressed());

    Swipe(300, 700);
    RunSeconds(1);
    EXPECT_EQ(_swiper->CurrentRoomId(), 2);
    EXPECT_TRUE(Object("Play")->IsActiveSelf());
}

TEST_F(RoomsScreenTest, SwipesStopAtTheFirstAndTheLastRoom) {
    OpenRooms();
    // A swipe back in room 0 has nowhere to go and must leave the room as it is.
    Swipe(300, 700);
    RunSeconds(1);
    EXPECT_EQ(_swiper->CurrentRoomId(), 0);
    // Eleven steps lead from room 0 to room 11, and the loop makes 14 swipes, so the last three
    // push against the end. A slide must be over within the 0.6 seconds, because a swipe made
    // during a slide is lost.
    for (int swipe = 0; swipe < RoomCount + 2; ++swipe) {
        Swipe(700, 300);
        RunSeconds(0.6);
    }
    EXPECT_EQ(_swiper->CurrentRoomId(), RoomCount - 1);
    EXPECT_EQ(CardOnScreen(), RoomCount - 1);
}

TEST_F(RoomsScreenTest, ASlideCutShortByClosingTheScreenDoesNotBlockTheNextOne) {
    OpenRooms();
    Swipe(700, 300);
    ASSERT_TRUE(_swiper->IsMoving());
    // Switching the swiper off in mid-slide must clear its moving state. If that stayed set, the
    // next swipe would be taken for one made during a slide and ignored.
    _swiper->SetEnabled(false);
    _swiper->SetEnabled(true);
    EXPECT_FALSE(_swiper->IsMoving());
    Swipe(700, 300);
    RunSeconds(1);
    // The slide that was cut short does not count, so two swipes from room 0 end in room 1.
    EXPECT_EQ(_swiper->CurrentRoomId(), 1);
}

TEST_F(RoomsScreenTest, PreloadingTheLevelAlreadyLoadedReloadsNothing) {
    OpenRooms();
    const auto first = _manager->GetCurrentLevelInfo();
    const ProcessPtr again = _manager->PreloadLevelAsset();
    // No frame runs between the call and this check, so the process must come back already
    // completed.
    EXPECT_TRUE(again->IsCompleted());
    EXPECT_EQ(_manager->GetCurrentLevelInfo(), first);

    // The choice is used up by the next preload: 4 leads to "Main_4", and the stored choice is
    // back at -1 afterwards.
    _manager->SetLevelIdFromMeta(4);
    const ProcessPtr chosen = _manager->PreloadLevelAsset();
    ASSERT_TRUE(RunUntil([&] { return chosen->IsCompleted(); }));
    EXPECT_EQ(_manager->GetCurrentLevelInfo()->Id(), "Main_4");
    EXPECT_EQ(_manager->GetCurrentLevelInfo()->GetLevel()->Id(), "level.04-LivingRoom");
    EXPECT_EQ(_manager->LevelIdFromMeta(), -1);
    EXPECT_EQ(_manager->RoomID()->Id(), "room.livingroom");

    // 12 is one past the last level, and the preload falls back to index 0 instead of failing.
    _manager->SetLevelIdFromMeta(RoomCount);
    const ProcessPtr beyond = _manager->PreloadLevelAsset();
    ASSERT_TRUE(RunUntil([&] { return beyond->IsCompleted(); }));
    EXPECT_EQ(_manager->SelectedLevelIndex(), 0);
    EXPECT_EQ(_manager->GetCurrentLevelInfo()->Id(), "Main_0");
}

TEST_F(RoomsScreenTest, TheLevelOfASelectedSecondPackIsNamedByThatPack) {
    // Written before the game starts, so that the start already sees two packs. "Alt" shares its
    // levels with "Main" but numbers them anew: Workshop is 7 in "Main" and 1 in "Alt".
    WriteContent("Levels/Packs.assets.json", R"({
        "Main": {"type": "LevelPack", "id": "pack.main", "_levels": ["Levels/00-Kitchen", "Levels/01-Bedroom",
            "Levels/02-Greenhouse", "Levels/03-Library", "Levels/04-LivingRoom", "Levels/05-Bathroom",
            "Levels/06-MusicRoom", "Levels/07-Workshop"]},
        "Alt": {"type": "LevelPack", "id": "pack.alt", "_levels": ["Levels/03-Library", "Levels/07-Workshop"]},
        "All": {"type": "LevelsPackContainer", "id": "packs.all", "_objects": ["#Main", "#Alt"]}})");
    OpenRooms();
    // The choice comes in the way saved data does: the text becomes a dictionary node, and Sync
    // reads the pack's name and the index from it.
    const auto choice = std::dynamic_pointer_cast<DictionaryNode>(
        JsonNodeSerializer().Deserialize(R"({"LevelPackName": "Alt", "LevelIndex": 1})"));
    DeserializationState state(choice);
    _manager->Sync(state);
    const ProcessPtr load = _manager->PreloadLevelAsset();
    ASSERT_TRUE(RunUntil([&] { return load->IsCompleted(); }));

    const auto info = _manager->GetCurrentLevelInfo();
    EXPECT_EQ(info->Id(), "Alt_1");
    EXPECT_EQ(info->Index(), 1);
    EXPECT_EQ(info->GetLevel()->Id(), "level.07-Workshop");
    EXPECT_EQ(info->Pack()->Name(), "Alt");
    // The level is recognised by pack and index together, so asking again completes at once and
    // keeps the same info object.
    EXPECT_TRUE(_manager->PreloadLevelAsset()->IsCompleted()) << "the same choice again reloads nothing";
    EXPECT_EQ(_manager->GetCurrentLevelInfo(), info);
}

TEST_F(RoomsScreenTest, AWinSelectsTheNextLevelAndUnlocksItOnlyForward) {
    OpenRooms();
    struct Case {
        int won;
        int unlockedBefore;
        int selectedAfter;
        int unlockedAfter;
    };
    // Winning 3 with 2 unlocked selects 4 and unlocks 4. With 7 unlocked it selects 4 but the 7
    // stays. Winning the last level, 11, wraps the selection to 0 and leaves 11 unlocked.
    for (const Case& test :
         {Case{3, 2, 4, 4}, Case{3, 7, 4, 7}, Case{RoomCount - 1, RoomCount - 1, 0, RoomCount - 1}, Case{0, 0, 1, 1}}) {
        // Set anew for each case, because NextLevelIndex may have raised it in the case before.
        SetPreference(RoomManagerNew::LevelAmountDoneKey, test.unlockedBefore);
        _manager->SetSelectedLevelIndex(test.won);
        // Keeps the level just won as WinLevelId before the selection moves on, so the two differ
        // afterwards.
        _manager->NextLevelIndex();
        EXPECT_EQ(_manager->SelectedLevelIndex(), test.selectedAfter) << "winning " << test.won;
        EXPECT_EQ(_manager->WinLevelId(), test.won);
        EXPECT_EQ(Preference(RoomManagerNew::LevelAmountDoneKey), test.unlockedAfter) << "winning " << test.won;
    }
}

TEST_F(RoomsScreenTest, TheWinPictureIsTheWonRoomsOrTheLastOne) {
    OpenRooms();
    WriteContent(
        "Test/Win.template.json",
        R"({"rect": {}, "components": [{"type": "Image"}, {"type": "WinRoomSpriteSet", "mainRoomImage": "."}]})");
    // The template is built through the meta scene's own context, so that its component can be
    // given what that context binds.
    Instantiator& instantiator =
        *SceneManager::FindFirst<MetaInstaller>(Inactive::Include)->GetComponent<SceneContext>()->GetInstantiator();
    // Level 3 shows the Library. Index 17 lies past the 12 rooms, so the picture of the last room,
    // the Ballroom, is taken.
    for (const auto& [won, picture] :
         {std::pair(3, "Art/Rooms/Library/Unlocked"), std::pair(RoomCount + 5, "Art/Rooms/Ballroom/Unlocked")}) {
        _manager->SetSelectedLevelIndex(won);
        // Makes the selected level the won one, so it must come before the template is
        // instantiated.
        _manager->NextLevelIndex();
        const Ref<GameObject> shown = instantiator.Instantiate(Assets::Load<GameObject>("Test/Win"));
        EXPECT_EQ(shown->GetComponent<Image>()->GetSprite()->Id(), picture) << "won " << won;
    }
}

TEST_F(RoomsScreenTest, PlayLoadsTheLevelOfTheRoomOnScreenOnce) {
    WriteLevelScenes();
    SetPreference(RoomManagerNew::LevelAmountDoneKey, 3);
    OpenRooms();
    // Moves back from room 3, the highest unlocked, to room 2, so that the room on screen and the
    // stored progress differ. The level loaded must follow the screen.
    Swipe(300, 700);
    RunSeconds(1);
    ASSERT_EQ(_swiper->CurrentRoomId(), 2);

    Click("Play");
    // The second click comes before the level has opened and must not disturb the load that the
    // first one began.
    Click("Play");
    // Fetched before the wait, because the swiper no longer exists once the level is open.
    const Ref<PlayMatch3Button> button = _swiper->GetGameObject()->GetComponent<PlayMatch3Button>();
    EXPECT_TRUE(button->WasPressed());
    ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveScene()->Name() == "Match3"; }));
    EXPECT_EQ(_manager->GetCurrentLevelInfo()->Id(), "Main_2");
    EXPECT_EQ(_manager->SelectedLevelIndex(), 2);
    EXPECT_FALSE(SceneManager::FindFirst<UIRoomSwiper>(Inactive::Include)) << "the rooms screen has gone";
}

TEST_F(RoomsScreenTest, TheNextLevelIsLoadedAfreshAndAnIndexBeyondThePackIsTheFirst) {
    WriteLevelScenes();
    OpenRooms();
    const ProcessPtr chosen = _manager->LoadNextLevelScene(5);
    ASSERT_TRUE(RunUntil([&] { return chosen->IsCompleted() && IsLevelOpen(); }));
    const auto fifth = _manager->GetCurrentLevelInfo();
    EXPECT_EQ(fifth->Id(), "Main_5");

    // Moves the selection from 5 to 6. The load below is given no index and so takes the selected
    // level.
    _manager->NextLevelIndex();
    const ProcessPtr next = _manager->LoadNextLevelScene();
    // The scene of level 5 bears the same name, so IsLevelOpen may be true from the start and the
    // process is what tells that the new level is in.
    ASSERT_TRUE(RunUntil([&] { return next->IsCompleted() && IsLevelOpen(); }));
    EXPECT_EQ(_manager->GetCurrentLevelInfo()->Id(), "Main_6");
    // The info held since the first load must still reach its level after another level has
    // replaced it.
    EXPECT_EQ(fifth->GetLevel()->Id(), "level.05-Bathroom") << "a level that was played keeps its asset";

    const ProcessPtr beyond = _manager->LoadNextLevelScene(RoomCount + 3);
    ASSERT_TRUE(RunUntil([&] { return beyond->IsCompleted() && IsLevelOpen(); }));
    EXPECT_EQ(_manager->GetCurrentLevelInfo()->Id(), "Main_0");
}

TEST_F(RoomsScreenTest, TheLevelsSceneLoadsTheRoomOfTheLevelBesideTheBoard) {
    WriteLevelScenes();
    // Replaces the plain Match3 scene written just above, so the order of the two calls matters.
    // The slider and the room's parent are given as paths to children of "Main".
    WriteContent("Scenes/Match3.scene.json", R"({"roots": [
        {"name": "Context", "active": false, "components": [{"type": "SceneRoot", "_rootType": "Context"},
            {"type": "SceneContext", "_installers": ["."]}, {"type": "RoomSceneInstaller"}, {"type": "ObjectLifetimeHandler"}]},
        {"name": "Main", "active": false, "components": [{"type": "SceneRoot"}, {"type": "StateMachine", "_states": [
            {"name": "Open", "actions": [{"type": "UnlockLoadingScreenHidingAction"}]}]}, {"type": "FSMLifetimeHandler"},
            {"type": "NoGoals"}, {"type": "RoomNewUI", "slider": "./Slider"}, {"type": "RoomAnimationController"},
            {"type": "RoomLogicController"}, {"type": "GameplayRoomSpawner", "roomParent": "./RoomParent"}],
         "children": [{"name": "Slider", "rect": {}, "components": [{"type": "Slider"}]},
                      {"name": "RoomParent", "position": [1, 2, 0]}]}]})");
    OpenRooms();
    const ProcessPtr load = _manager->LoadNextLevelScene(3);
    ASSERT_TRUE(RunUntil([&] { return load->IsCompleted() && IsLevelOpen(); }));

    const Ref<GameplayRoomSpawner> spawner = SceneManager::FindFirst<GameplayRoomSpawner>();
    ASSERT_TRUE(spawner && spawner->SpawnedRoom());
    EXPECT_EQ(spawner->SpawnedRoom()->Name(), "Library");
    // The parent stands at (1, 2, 0) and the room has the same position, so it is spawned with no
    // offset of its own.
    EXPECT_EQ(spawner->SpawnedRoom()->GetTransform()->Position(), Vector3(1, 2, 0));
    EXPECT_EQ(spawner->SpawnedRoom()->GetTransform()->Parent()->Name(), "RoomParent");
    // The logic must work on the very room that was spawned, not on another instance of its
    // prefab.
    EXPECT_EQ(SceneManager::FindFirst<RoomLogicController>()->CurrentRoom(),
              spawner->SpawnedRoom()->GetComponent<RoomController>());
}

TEST_F(RoomsScreenTest, TheLevelsRandomSourceIsSeededByTheLevel) {
    WriteLevelScenes();
    WriteContent("Scenes/Match3.scene.json", R"({"roots": [
        {"name": "Context", "active": false, "components": [{"type": "SceneRoot", "_rootType": "Context"},
            {"type": "SceneContext", "_installers": ["."]}, {"type": "Match3Installer"}, {"type": "ObjectLifetimeHandler"}]},
        {"name": "Main", "active": false, "components": [{"type": "SceneRoot"}, {"type": "StateMachine", "_states": [
            {"name": "Open", "actions": [{"type": "UnlockLoadingScreenHidingAction"}]}]}, {"type": "FSMLifetimeHandler"}]}]})");
    OpenRooms();
    for (const int level : {3, 7}) {
        const ProcessPtr load = _manager->LoadNextLevelScene(level);
        ASSERT_TRUE(RunUntil([&] { return load->IsCompleted() && IsLevelOpen(); }));
        // Looked up again in each round, since every level's scene comes with a context and
        // container of its own.
        DependencyContainer& container =
            SceneManager::FindFirst<Match3Installer>(Inactive::Include)->GetComponent<SceneContext>()->Container();
        // Each level's source gives it one seed, its number counted from 1.
        EXPECT_EQ(container.Resolve<ICustomRandom>("Random")->Seed(), level + 1);
        // The interface is turned back into its object before the comparison, which shows that the
        // level's container hands out the same manager that the rooms screen used.
        EXPECT_EQ(AsObject(&*container.Resolve<ICurrentLevelInfoProvider>()), _manager.Get());
    }
}

TEST_F(RoomsScreenTest, AnIndexBeyondTheRoomsHasNoRoom) {
    OpenRooms();
    // The setter takes 12 as it is, and the error comes when the room is asked for. Preloading
    // with such an index falls back to level 0 instead.
    _manager->SetSelectedLevelIndex(RoomCount);
    EXPECT_THROW(_manager->RoomID(), ArgumentOutOfRangeError);
}

}
}
