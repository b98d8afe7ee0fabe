/*
 * Feeds pointer presses, moves and releases to objects in a camera's view and checks which
 * gestures answer. The fixture's handlers append a word for each gesture event to one string, and
 * Heard returns that string and empties it, so an expectation covers what happened since the last
 * one. Some tests report raw input and run the frames themselves, where the order of events within
 * a frame matters.
 */
#include "Engine/Input/Collider2D.h"
#include "Engine/Input/TapGesture.h"
#include "Engine/Input/TransformGesture.h"
#include "Tests/Support/InterfaceTest.h"

namespace Kestrane::Tests {

namespace {

/// A cell of 80 pixels around (300, 200), seen by a camera that can be dragged.
class GestureTest : public InterfaceTest {
protected:
    GestureTest() {
        _camera = Spawn(R"({"components": [{"type": "Camera", "_isMain": true}, {"type": "TransformGesture"}]})");
        _cell = Spawn(R"({"position": [2.5, 0], "scale": 2, "components": [
            {"type": "BoxCollider2D"}, {"type": "TapGesture"}, {"type": "TransformGesture"}]})");
        _cell->GetComponent<TapGesture>()->Tapped += Note("tap ");
        const auto drag = _cell->GetComponent<TransformGesture>();
        drag->TransformStarted += Note("start ");
        drag->TransformCompleted += Note("end ");
        drag->Cancelled += Note("cancel ");
        _camera->GetComponent<TransformGesture>()->TransformStarted += Note("pan ");
    }

    Action<> Note(const char* word) {
        return [this, word] { _heard += word; };
    }
    std::string Heard() { return std::exchange(_heard, {}); }

    Ref<GameObject> _camera;
    Ref<GameObject> _cell;
    std::string _heard;
};

TEST_F(GestureTest, APressIsATapOrADragOfTheObjectUnderIt) {
    EXPECT_EQ(Input::ScreenPositionOf(*_cell), Vector2(300, 200));
    // The cell spans 260 to 340, so 335 is on it and 345 further down is not. Moving 2 pixels is
    // too little for a drag and still a tap, while the second drag returns to its start and yet is
    // no tap.
    Drag({{335, 200}, {337, 200}});
    EXPECT_EQ(Heard(), "tap ");
    Drag({{300, 200}, {20, 20}, {300, 200}});
    EXPECT_EQ(Heard(), "start end ");
    Drag({{345, 200}, {300, 200}});
    EXPECT_EQ(Heard(), "pan ");
    // Without its collider the cell is not hit, and the camera has no tap gesture to announce.
    _cell->GetComponent<Collider2D>()->SetEnabled(false);
    Tap({300, 200});
    EXPECT_EQ(Heard(), "");
}

TEST_F(GestureTest, ASwipeBetweenTwoFramesLosesNoEventAndBothItsEndsCanBePolled) {
    std::vector<float> updates;
    Input::PointerUpdated() += [&](const Pointer& pointer) { updates.push_back(pointer.position.x); };
    Input::ReportPress({300, 200});
    for (const float x : {250.0F, 200.0F, 150.0F}) {
        Input::ReportMove({x, 200});
    }
    Input::ReportRelease();
    std::vector<std::string> polled;
    // The swipe is spread over the frames for code that polls: the press at 300, then the last
    // move at 150, then the release, then nothing. The three moves still reach PointerUpdated one
    // by one.
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        polled.push_back(fmt::format("{} {} {:d}{:d}", Input::TouchCount(), Input::PointerPosition().x,
                                     Input::WasPointerPressed(), Input::WasPointerReleased()));
    }
    EXPECT_THAT(updates, testing::ElementsAre(250, 200, 150));
    EXPECT_THAT(polled, testing::ElementsAre("1 300 10", "1 150 00", "0 150 01", "0 150 00"));
    EXPECT_EQ(Heard(), "start end ");
}

TEST_F(GestureTest, ADragThatLosesItsFingerIsCancelledOnce) {
    const std::vector<Action<bool>> interruptions{
        [](bool isOn) { Application::ReportFocus(!isOn); },
        [](bool isOn) { Input::SetSuspended(isOn); },
        [this](bool isOn) { _cell->SetActive(!isOn); },
    };
    for (const Action<bool>& interrupt : interruptions) {
        Hold({{300, 200}, {320, 200}});
        // The interruption is over before the finger lifts, and the lift must then add neither an
        // end nor a second cancel.
        interrupt(true);
        interrupt(false);
        Lift();
        EXPECT_EQ(Heard(), "start cancel ");
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(GestureTest, ASecondFingerDoesNotDisturbADrag) {
    Hold({{300, 200}, {320, 200}});
    // Finger 7 also lands on the cell and moves far, yet the first finger keeps both the gesture
    // and the polled position.
    Input::ReportPress({290, 200}, 7);
    Input::ReportMove({10, 10}, 7);
    Input::ReportRelease(7);
    RunFrames(3);
    EXPECT_EQ(Heard(), "start ");
    EXPECT_EQ(Input::PointerPosition(), Vector2(320, 200));
}

TEST_F(GestureTest, ACancelledPointerComesBackToTheExclusiveTarget) {
    Hold({{300, 200}});
    Input::SetExclusiveTargets({_camera->GetTransform()});
    // The cell loses the press, which is offered again to the exclusive target, so the next move
    // pans the camera without a new press.
    Input::CancelPointer(Input::PressedPointers().front().id, true);
    Input::ReportMove({320, 200});
    RunFrames();
    Lift();
    Tap({300, 200});
    EXPECT_EQ(Heard(), "pan ");
    Input::ClearExclusiveTargets();
    Tap({300, 200});
    EXPECT_EQ(Heard(), "tap ");
}

TEST_F(GestureTest, DoubleAndLongTapsGoByTheClock) {
    const auto taps = Spawn(R"({"components": [{"type": "CircleCollider2D"},
        {"type": "TapGesture", "_tapsRequired": 2}, {"type": "TapGesture", "_minDuration": 0.5}]})")
                          ->GetComponents<TapGesture>();
    taps[0]->Tapped += Note("double ");
    taps[1]->Tapped += Note("long ");
    Tap({200, 200});
    // A second is too long between the taps of a pair, so the next tap starts a new pair and the
    // third completes it.
    RunSeconds(1);
    Tap({200, 200});
    EXPECT_EQ(Heard(), "");
    Tap({200, 200});
    EXPECT_EQ(Heard(), "double ");
    Hold({{200, 200}});
    RunSeconds(0.6);
    Lift();
    EXPECT_EQ(Heard(), "long ");
}

}

}
