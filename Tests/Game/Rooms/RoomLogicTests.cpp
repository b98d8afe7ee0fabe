/*
 * Tests how reached goals turn into repaired parts of a room, and how a room's interface is placed
 * relative to its camera. The logic tests build a goal list, a room and a small heads-up display
 * in one context, mark goals as reached by hand, and read the outcome from the room's objects, the
 * slider and the recorded callbacks. The camera tests use a separate fixture with a fixed camera
 * and canvas, so that expected positions can be worked out on paper.
 */
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Rooms/RoomAnimationController.h"
#include "Game/Rooms/RoomCameraHolder.h"
#include "Game/Rooms/RoomController.h"
#include "Game/Rooms/RoomLogicController.h"
#include "Game/Rooms/RoomRepareButton.h"
#include "Game/Rooms/RoomUiFollowers.h"
#include "Match3/Hud/RequirementInstancesPanel.h"
#include "Match3/Hud/RoomNewUI.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using Game::Runtime::RoomAnimationController;
using Game::Runtime::RoomCameraHolder;
using Game::Runtime::RoomController;
using Game::Runtime::RoomLogicController;
using Game::Runtime::RoomRepareButton;
using Game::Runtime::RoomUiTransformFollower;
using Game::Runtime::WinCameraPos;

/// A goal that is reached when the test says so.
class FakeGoal final : public Requirement::Instance {
public:
    // No requirement stands behind the goal, so it can be used only where the instance alone is
    // asked.
    FakeGoal() : Instance(nullptr) {}

    bool IsReaching() const override { return false; }
    bool IsReached() const override { return isReached; }
    bool IsStable() const override { return true; }
    // There is no partial progress: the value jumps from 0 to 1 together with isReached.
    float NormalizedProgress() const override { return isReached ? 1 : 0; }
    void SetReached() override { isReached = true; }

    bool isReached = false;
};

class FakeGoals final : public BaseBehaviour, public IGoalsSystem {
public:
    const RequirementInstances& Goals() const override { return goals; }

    // Goals() returns this list by reference, so goals added after the object is bound, as Prepare
    // does, are still seen.
    RequirementInstances goals;
};

KESTRANE_TYPE(FakeGoals, BaseBehaviour, IGoalsSystem);

/// A room whose parts are plain objects, `count` of them, each broken and repaired.
std::string RoomJson(int count) {
    std::string entries;
    std::string children;
    // Part 0 gets no leading comma and later ones do, so two parts give "entry0,entry1" and zero
    // parts give an empty list. "goal" and "goalTrans" name the same child, so each part needs
    // three objects: Broken, Fixed and Goal with its number.
    for (int part = 0; part < count; ++part) {
        entries += fmt::format(R"({}{{"broken": ["./Broken{}"], "repared": ["./Fixed{}"], "goal": "./Goal{}",
                                   "goalTrans": "./Goal{}"}})",
                               part == 0 ? "" : ",", part, part, part, part);
        children += fmt::format(R"({}{{"name": "Broken{}"}}, {{"name": "Fixed{}"}}, {{"name": "Goal{}"}})",
                                part == 0 ? "" : ",", part, part, part);
    }
    return fmt::format(R"({{"components": [{{"type": "RoomController", "environments": [{}]}}], "children": [{}]}})",
                       entries, children);
}

/// The room logic of a level with some goals, beside a heads-up display without goal views.
class RoomLogicTest : public ContextTest {
protected:
    // The order matters: goals, level systems and interface are bound before the room logic is
    // created, and the room is handed over last, when the logic has all it needs. The two counts
    // are separate so that a test can have more goals than parts.
    void Prepare(int goalCount, int partCount) {
        // Bound twice, as its own type and as the interface that game code asks for; both lead to
        // the same object.
        _goals = Bind(GetInstantiator().InstantiateComponentOnNewGameObject<FakeGoals>());
        Bind<IGoalsSystem>(_goals);
        for (int goal = 0; goal < goalCount; ++goal) {
            _goals->goals.push_back(std::make_shared<FakeGoal>());
        }
        // Neither is woken: the room logic only needs their events and their list of views.
        Bind(Dormant<LevelCompletionSystem>());
        Bind(Dormant<GoalInstancesHudPanel>());
        _ui = Instantiate<RoomNewUI>(
            R"({"components": [{"type": "RoomNewUI", "slider": "./Slider", "objToHide": ["./Slider"]}],
                "children": [{"name": "Slider", "rect": {}, "components": [{"type": "Slider"}]}]})");
        Bind(_ui);
        Bind(Instantiate<RoomAnimationController>(R"({"components": [{"type": "RoomAnimationController"}]})"));
        _logic = BindNewComponent<RoomLogicController>();
        _room = Instantiate<RoomController>(RoomJson(partCount));
        _logic->InitRoom(_room);
    }

    template <class T>
    static Ref<T> Dormant() {
        // The object is switched off before the component is added. The other way round, the
        // component would wake as soon as it was added to an active object.
        const Ref<GameObject> object = GameObject::Create(ShortTypeName(typeid(T)));
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    /// What a goal does once its counter shows it reached.
    void Reach(int goal) {
        // The cast holds because Prepare fills the list with FakeGoal objects only. The index must
        // be below the goal count.
        auto& fake = static_cast<FakeGoal&>(*_goals->goals[goal]);
        fake.isReached = true;
        // The callback runs when the logic accepts the goal, so _reachedActions records acceptance
        // and not mere calls of Reach. Opening the next goals from inside it keeps them closed
        // until the current one has been dealt with.
        _logic->RepareAviableEnvironments([this, goal] {
            _reachedActions.push_back(goal);
            _logic->ActivateNextGoals();
        });
    }

    std::vector<bool> EnabledGoals() const {
        std::vector<bool> enabled;
        for (const auto& goal : _goals->goals) {
            enabled.push_back(goal->IsEnabled());
        }
        return enabled;
    }

    bool IsShown(const std::string& name) const {
        return _room->GetTransform()->Find(name)->GetGameObject()->IsActiveSelf();
    }
    float SliderValue() const { return _ui->slider->Value(); }

    Ref<FakeGoals> _goals;
    Ref<RoomNewUI> _ui;
    Ref<RoomLogicController> _logic;
    Ref<RoomController> _room;
    // Goal numbers in the order in which their callbacks ran; a goal that is reported twice but
    // accepted once appears once.
    std::vector<int> _reachedActions;
};

TEST_F(RoomLogicTest, FiveGoalsOpenAsThreeThenTwoAndTheSliderFollowsTheRepairs) {
    Prepare(5, 5);
    // Only the first three goals open. Part 3 belongs to the second group, so even its broken look
    // stays hidden.
    EXPECT_THAT(EnabledGoals(), testing::ElementsAre(true, true, true, false, false));
    EXPECT_TRUE(IsShown("Broken0"));
    EXPECT_FALSE(IsShown("Fixed0"));
    EXPECT_FALSE(IsShown("Broken3"));
    EXPECT_FLOAT_EQ(SliderValue(), 0);
    EXPECT_TRUE(_ui->slider->GetGameObject()->IsActiveSelf());

    // Each repair is one of five goals, so the slider moves by 1/5 each time.
    const float afterEach[] = {0.2F, 0.4F, 0.6F};
    for (int goal = 0; goal < 3; ++goal) {
        Reach(goal);
        EXPECT_FLOAT_EQ(SliderValue(), afterEach[goal]) << "after goal " << goal;
        EXPECT_TRUE(IsShown(fmt::format("Fixed{}", goal)));
        EXPECT_FALSE(IsShown(fmt::format("Broken{}", goal))) << "a part without animator is hidden at once";
    }
    // With the third repair the whole first group closes and the remaining two goals open, which
    // also brings their broken parts into view.
    EXPECT_THAT(EnabledGoals(), testing::ElementsAre(false, false, false, true, true));
    EXPECT_TRUE(IsShown("Broken3"));
    EXPECT_TRUE(IsShown("Broken4"));

    // The second call finds the part already repaired, so no callback runs and 3 is recorded once.
    Reach(3);
    Reach(3);
    EXPECT_THAT(_reachedActions, testing::ElementsAre(0, 1, 2, 3)) << "a part is repaired once";
    Reach(4);
    EXPECT_FLOAT_EQ(SliderValue(), 1);
    EXPECT_FALSE(_ui->slider->GetGameObject()->IsActiveSelf()) << "the room's interface goes once all is repaired";
    // Repairs made through goals leave the room's button count at 0, even after all five.
    EXPECT_EQ(_room->BtnPressedSummary(), 0);
    EXPECT_TRUE(_room->AllBtnBufferPressed());
}

TEST_F(RoomLogicTest, AGoalWithoutAPartOfTheRoomStillCountsOnce) {
    // Two goals but a single part, so goal 1 has nothing in the room to repair. It still counts as
    // one of two goals and moves the slider to 1/2.
    Prepare(2, 1);
    Reach(1);
    Reach(1);
    EXPECT_THAT(_reachedActions, testing::ElementsAre(1));
    EXPECT_FLOAT_EQ(SliderValue(), 0.5F);
    Reach(0);
    EXPECT_THAT(_reachedActions, testing::ElementsAre(1, 0));
    EXPECT_FLOAT_EQ(SliderValue(), 1);
}

TEST_F(RoomLogicTest, ASecondRoomIsIgnoredAndDisposalLetsTheRoomGo) {
    Prepare(1, 1);
    const Ref<RoomController> other = Instantiate<RoomController>(RoomJson(1));
    // The first room wins: a later call does not replace it, and only Dispose lets it go.
    _logic->InitRoom(other);
    EXPECT_EQ(_logic->CurrentRoom(), _room);
    EXPECT_TRUE(_logic->HasRoom());
    EXPECT_TRUE(_logic->LevelCanFinish());
    _logic->Dispose();
    EXPECT_FALSE(_logic->HasRoom());
}

TEST_F(RoomLogicTest, StepByStepRepairsTouchNoCounter) {
    Prepare(2, 2);
    _room->RepareNextEnvironment();
    EXPECT_TRUE(IsShown("Fixed0"));
    EXPECT_FALSE(IsShown("Broken0"));
    // The sum is 2 after a single repair, in contrast to the 0 that goal-driven repairs leave.
    EXPECT_EQ(_room->BtnPressedSummary(), 2);
    _room->RepareNextEnvironment();
    _room->RepareNextEnvironment();
    // The iterator counts calls and is not held at the number of parts: three calls give 3 with
    // two parts, and the third call does no harm. The lookups by index, by contrast, return an
    // empty reference outside 0 to 1.
    EXPECT_EQ(_room->Iterator(), 3);
    EXPECT_EQ(_room->GetGoalTransById(1), _room->GetTransform()->Find("Goal1"));
    EXPECT_FALSE(_room->GetGoalTransById(2));
    EXPECT_FALSE(_room->GetBrokenTransById(-1));
}

TEST_F(RoomLogicTest, TheRepairButtonRepairsTheNextPartAtEachClick) {
    Prepare(2, 2);
    const Ref<RoomRepareButton> button = Instantiate<RoomRepareButton>(
        R"({"rect": {}, "components": [{"type": "Button"}, {"type": "RoomRepareButton", "repareBtn": "."}]})");
    // Raises the click directly, so no pointer input is involved. The event can still be raised
    // while the object is inactive, which is how the second half shows that the component itself
    // no longer reacts.
    button->GetGameObject()->GetComponent<Button>()->Clicked.Raise();
    EXPECT_TRUE(IsShown("Fixed0"));
    EXPECT_FALSE(IsShown("Fixed1"));
    button->GetGameObject()->SetActive(false);
    button->GetGameObject()->GetComponent<Button>()->Clicked.Raise();
    EXPECT_FALSE(IsShown("Fixed1")) << "a disabled button repairs nothing";
}

/// The room's camera, looking at (2, 1) from 10 units away, and its canvas of 1000 by 600.
class RoomCameraTest : public ContextTest {
protected:
    // The scaler and the rectangle are both taken from the one Canvas object.
    RoomCameraTest() {
        _holder = Bind(Instantiate<RoomCameraHolder>(R"({"children": [
            {"name": "Camera", "position": [2, 1, -10], "components": [{"type": "Camera"}]},
            {"name": "Canvas", "rect": {"size": [1000, 600]}, "components": [{"type": "CanvasScaler"}]}],
            "components": [{"type": "RoomCameraHolder", "RoomCamera": "./Camera", "CanvasScaler": "./Canvas",
                            "CanvasRectTrans": "./Canvas"}]})"));
    }

    Ref<RoomCameraHolder> _holder;
};

TEST_F(RoomCameraTest, AMarkerStandsOverThePointOfTheRoomThatItFollows) {
    const Ref<RoomUiTransformFollower> follower =
        Instantiate<RoomUiTransformFollower>(R"({"rect": {}, "components": [{"type": "RoomUiTransformFollower"}]})");
    // Frames run first with no target set, to show that the marker does not move by itself.
    RunFrames();
    EXPECT_EQ(follower->GetGameObject()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(0, 0))
        << "it stays while it follows nothing";
    // The target is straight ahead of the camera, sharing its x and y, so it falls at one half of
    // the view in both directions: 0.5 × 1000 = 500 and 0.5 × 600 = 300.
    const Ref<GameObject> target = Spawn(R"({"position": [2, 1, 0]})");
    follower->FollowTo = target->GetTransform();
    RunFrames();
    EXPECT_EQ(follower->GetGameObject()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(500, 300))
        << "the middle of the camera's view is the middle of the canvas";
}

TEST_F(RoomCameraTest, TheWinningViewStandsAboveTheRoomCamera) {
    const Ref<WinCameraPos> view = Instantiate<WinCameraPos>(R"({"components": [{"type": "WinCameraPos"}]})");
    // x and z are the room camera's own, while the height is WinCameraPos::Height itself and is
    // not added to the camera's y of 1.
    EXPECT_EQ(view->GetTransform()->Position(), Vector3(2, WinCameraPos::Height, -10));
}

}
}
