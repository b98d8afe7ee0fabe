/*
 * Opens and hides popups that live in scenes of their own and checks the callbacks, the sorting,
 * and the locks on input and dragging. The fixture launches the game, enters a room and empties
 * the journal, so a test reads its own notes alone. Time is stepped by hand, because a show or
 * hide takes several frames and calls made in between are often the case under test.
 */
#include "Core/Canvases/CanvasSorter.h"
#include "Core/KeyWords/KeyWordsReplacementSystem.h"
#include "Core/LocalNotifications/LocalNotificationsSystemAndroid.h"
#include "Core/Popups/PopupDestabilizer.h"
#include "Core/Popups/ShowPopupContext.h"
#include "Engine/Device/StudioPlugin.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Tests/Core/SceneLoading/SceneFlowTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PopupTest : public SceneFlowTest {
protected:
    PopupTest() {
        Launch();
        Enter("Rooms");
        _popups = Find<PopupSystem>();
        TakeJournal();
    }

    Ref<Popup> Open(const std::string& name, const PopupArgsPtr& args = {}) {
        _popups->Show(SceneRef(name), args);
        RunSeconds(0.5);
        return _popups->GetPopup(SceneRef(name));
    }

    static Action<> Noting(const std::string& entry) {
        return [entry] { Note(entry); };
    }

    static PopupArgsPtr NotingArgs() {
        auto args = std::make_shared<Popup::Args>();
        args->ShowedCallback = Noting("showed");
        args->ClosingCallback = Noting("closing");
        args->ClosedCallback = Noting("closed");
        return args;
    }

    static Context& CoreContext() {
        return *SceneManager::FindByName("Core")->RootObjects().front()->GetComponent<Context>();
    }

    static bool IsInputLocked() { return Find<InputLockSystem>()->IsLocked(); }

    void ExpectNothingLeft() const {
        EXPECT_FALSE(_popups->HasShowingPopup());
        EXPECT_FALSE(IsInputLocked());
        EXPECT_TRUE(IsDragUnlocked());
    }

    Ref<PopupSystem> _popups;
};

// The callback passed to Show runs before the one in the arguments, and the one passed to Hide
// between closing and closed. The second round repeats this on the scene kept from the first,
// whose object was only switched off.
TEST_F(PopupTest, APopupLivesThroughItsStepsEachTimeItsKeptSceneIsShown) {
    _popups->PopupShowing += [](const Ref<Popup>&) { Note("PopupShowing"); };
    _popups->PopupClosed += [](const Ref<Popup>&) { Note("PopupClosed"); };
    for (int round = 0; round < 2; ++round) {
        _popups->Show(SceneRef("A"), NotingArgs(), Noting("on shown"));
        // Dragging is locked as soon as Show returns, before any frame has run.
        EXPECT_FALSE(IsDragUnlocked());
        RunFrames(5);
        const Ref<Popup> popup = _popups->GetPopup(SceneRef("A"));
        EXPECT_TRUE(popup->IsShowing() && IsInputLocked());
        RunSeconds(0.3);
        EXPECT_TRUE(popup->IsShown() && !IsInputLocked());
        _popups->Hide(SceneRef("A"), Noting("on hidden"));
        EXPECT_TRUE(IsInputLocked());
        RunSeconds(0.3);
        EXPECT_THAT(TakeJournal(),
                    ElementsAre("PopupShowing", "on shown", "showed", "closing", "on hidden", "closed", "PopupClosed"));
        EXPECT_FALSE(popup->GetGameObject()->IsActiveSelf());
        ExpectNothingLeft();
    }
}

TEST_F(PopupTest, ThreePopupsStackOverTheTintAndLockInputUntilAllHaveSettled) {
    const Ref<CanvasSorter> tint = _popups->GetComponentInChildren<CanvasSorter>();
    const auto orders = [&] {
        std::vector<int> result;
        for (const Ref<Popup>& popup : _popups->PopupsStack()) {
            result.push_back(popup->Sorter()->SortingOrder());
        }
        result.push_back(tint->SortingOrder());
        return result;
    };
    for (const char* name : {"A", "B", "C"}) {
        _popups->Show(SceneRef(name));
    }
    ASSERT_TRUE(RunUntil([&] { return !IsInputLocked(); }));
    EXPECT_TRUE(_popups->GetPopup(SceneRef("C"))->IsShown());
    // The list holds the popups from first to last shown, then the tint. The tint sits directly
    // below the top popup: with three popups it has 3 and C has 4, with two it drops to 2 and B
    // rises to 3.
    EXPECT_THAT(orders(), ElementsAre(0, 1, 4, 3));
    EXPECT_EQ(_popups->CurrentPopup(), _popups->GetPopup(SceneRef("A")));

    _popups->Hide(SceneRef("C"));
    RunSeconds(0.3);
    EXPECT_THAT(orders(), ElementsAre(0, 3, 2));
    EXPECT_FALSE(IsDragUnlocked());

    // B is already on its way out when HideAll starts, and the callback must still come exactly
    // once.
    _popups->Hide(SceneRef("B"));
    _popups->HideAll(Noting("all hidden"));
    RunSeconds(0.3);
    EXPECT_THAT(TakeJournal(), ElementsAre("all hidden"));
    ExpectNothingLeft();
}

// The refusal both throws and logs an error. The first popup must still hide normally, with its
// locks released.
TEST_F(PopupTest, ASecondShowIsRefusedAndLeavesTheFirstAlone) {
    const Ref<Popup> popup = Open("A");
    EXPECT_THROW(_popups->Show(SceneRef("A")), ArgumentError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not disabled game controls mode for scene A.")));
    popup->Hide();
    RunSeconds(0.3);
    ExpectNothingLeft();
}

TEST_F(PopupTest, AHideFromAShowCallbackHidesOnceAndLeavesNothing) {
    for (const std::string name : {"A", "Instant"}) {
        // The callback given to Show hides the very popup it reports, and A gets another hide
        // after four frames on top. The check below leaves the order open and allows further
        // notes, such as showed.
        _popups->Show(SceneRef(name), NotingArgs(), [&] { _popups->Hide(SceneRef(name), Noting("inner")); });
        RunFrames(4);
        if (name == "A") {
            _popups->Hide(SceneRef(name));
        }
        RunSeconds(0.5);
        EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"closing", "inner", "closed"})) << name;
        ExpectNothingLeft();
    }
}

// The wait must end although the popup is hidden before it was fully shown; a routine that looked
// for the shown state alone would hang.
TEST_F(PopupTest, WaitingForAPopupEndsThoughItIsHiddenDuringItsShow) {
    const RoutineHandle shown = _popups->StartRoutine(_popups->ShowPopupWaitUntilShown(SceneRef("A")));
    RunFrames(4);
    EXPECT_TRUE(shown.IsRunning());
    _popups->Hide(SceneRef("A"));
    RunFrames(2);
    EXPECT_FALSE(shown.IsRunning());
}

// An unstable element keeps the popup in Hiding, here for a full second, with the group not
// interactable. Becoming stable or being disposed makes the group interactable at once and lets
// the hide go on.
TEST_F(PopupTest, ABusyElementHoldsTheHideUntilItIsStableOrRemoved) {
    for (const bool isRemoved : {false, true}) {
        const Ref<Popup> popup = Open("A");
        const Ref<CanvasGroup> group = popup->GetComponentInChildren<CanvasGroup>();
        const auto busy = std::make_shared<SimplePopupDestabilizer>(popup);
        busy->SetStable(false);
        popup->Hide();
        RunSeconds(1);
        EXPECT_EQ(popup->GetState(), Popup::State::Hiding);
        EXPECT_FALSE(group->IsInteractable());
        isRemoved ? busy->Dispose() : busy->SetStable(true);
        EXPECT_TRUE(group->IsInteractable());
        RunSeconds(0.3);
        ExpectNothingLeft();
    }
}

TEST_F(PopupTest, ASceneThatIsMissingOrHasNoPopupIsReportedAndUndone) {
    // One that loaded but holds no popup is told to the loader's watchers too, as a failed load is.
    std::vector<std::string> unusable;
    Find<LoadingSystem>()->SceneUnusable += [&unusable](const SceneReferencePtr& scene, const std::string& reason) {
        unusable.push_back(scene->Name() + ": " + reason);
    };
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Missing", {}},
        {"Empty", {"Empty: Popup scene 'Empty' has no Popup on its root objects."}},
    };
    for (const auto& [name, reports] : cases) {
        SCOPED_TRACE(name);
        // The wait for the hide must end even though no popup is ever shown, be it that the scene
        // cannot load or that it loads without a popup.
        const RoutineHandle wait = _popups->StartRoutine(_popups->ShowPopupWaitUntilHidden(SceneRef(name)));
        RunSeconds(0.3);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
        EXPECT_EQ(std::exchange(unusable, {}), reports);
        EXPECT_FALSE(wait.IsRunning());
        ExpectNothingLeft();
    }
}

// A is open and B is still loading when the room is entered again. The closed callback in A's
// arguments runs, while PopupClosed is not raised. B must then open normally, so nothing of its
// interrupted load may block it.
TEST_F(PopupTest, ASingleLoadRemovesOpenAndLoadingPopupsWithoutClosingThem) {
    _popups->PopupClosed += [](const Ref<Popup>&) { Note("PopupClosed"); };
    Open("A", NotingArgs());
    _popups->Show(SceneRef("B"));
    Enter("Rooms");
    const auto journal = TakeJournal();
    EXPECT_THAT(journal, testing::Contains("closed"));
    EXPECT_THAT(journal, testing::Not(testing::Contains("PopupClosed")));
    ExpectNothingLeft();
    EXPECT_TRUE(Open("B")->IsShown());
}

TEST_F(PopupTest, AskingForNotificationsLeadsThroughAPopupToTheSettingsAndBack) {
    DesktopStudioPlugin& device = Services::Get<DesktopStudioPlugin>();
    device.areNotificationsEnabled = false;
    // Plays the part of a user who switches notifications on once the settings open.
    device.NotificationSettingsOpened += [&device] { device.areNotificationsEnabled = true; };
    WriteContent("Reminders.template.json", R"({"components": [
        {"type": "LocalNotificationsSystemAndroid", "_appSettingsRedirectionPopup": "Flow/Refs#A"}]})");
    // The system is created through the Core scene's context, so what it needs has to be bound
    // there, here as an empty reference.
    CoreContext().BindInstance(Ref<KeyWordsReplacementSystem>());
    const auto system =
        CoreContext().GetInstantiator()->Instantiate(Assets::Load<LocalNotificationsSystemAndroid>("Reminders"));
    RunFrames();

    // The answer waits for the popup to be hidden, so nothing is noted while the popup is up.
    system->StartRoutine(system->RequestAuthorization(Noting("answered"), nullptr));
    RunSeconds(0.5);
    EXPECT_THAT(TakeJournal(), ElementsAre());
    _popups->HideAll();
    RunSeconds(0.5);
    EXPECT_THAT(TakeJournal(), ElementsAre("answered"));
    EXPECT_EQ(system->LocalNotificationStateNative(), LocalNotificationsStateNative::Enabled);
}

TEST_F(PopupTest, AContextThatClosesOthersShowsOnlyOnceTheyHaveHidden) {
    Open("A");
    // With true, the context hides the open popups first. B is therefore not showing right after
    // Show, and a second later it is alone in the stack.
    const auto context = CoreContext().GetInstantiator()->InstantiateObject(std::make_shared<ShowPopupContext>(true));
    context->Show(SceneRef("B"));
    EXPECT_FALSE(_popups->IsShowingPopup(SceneRef("B")));
    RunSeconds(1);
    EXPECT_THAT(_popups->PopupsStack(), ElementsAre(_popups->GetPopup(SceneRef("B"))));
    EXPECT_FALSE(IsDragUnlocked());
}

}
}
