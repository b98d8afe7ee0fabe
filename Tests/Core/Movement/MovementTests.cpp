/*
 * Flies objects built from JSON through their movement sequences, steps the frames by hand and
 * checks positions, colours and the order of events. Make records a sequence's events and latest
 * ratio in the fixture, while ControlsOf asks a mover for its curve without any flight. The group
 * tests need their element template written before the group is created.
 */
#include "Core/Canvases/ScreenController.h"
#include "Core/Movement/BezierMovementHelper.h"
#include "Core/Movement/FountainMovementController.h"
#include "Core/Movement/GroupMotionAnimator.h"
#include "Core/Movement/MovementSequenceTweeners.h"
#include "Engine/Interface/Image.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class MovementTest : public ContextTest {
protected:
    // The controllers are spliced into the JSON as they are, so callers pass them with their
    // quotes. The events string keeps growing over all flights of a test unless the test clears
    // it.
    Ref<MovementSequence> Make(const std::string& controllers, const std::string& components) {
        const auto sequence = Instantiate<MovementSequence>(R"({"position": [0, 0, 2], "children": [{"name": "Spark"}],
            "components": [{"type": "MovementSequence", "_controllers": [)" +
                                                            controllers + "]}, " + components + "]}");
        sequence->Started += [this](MovementSequence&) { events += " started"; };
        sequence->Updated += [this](MovementSequence&, float now) { ratio = now; };
        sequence->Finished += [this](MovementSequence&) { events += " finished"; };
        return sequence;
    }

    PathMovementController::ControlPoints ControlsOf(const std::string& mover, Vector3 start, Vector3 end) {
        return Instantiate<PathMovementController>(R"({"components": [)" + mover + "]}")->CalculatePath(start, end);
    }

    std::string events;
    float ratio = 0;
};

// Each of the two movers gets half of the ratio, whatever its time. After 60 frames, one second,
// the first has used its 1 of 4 seconds, yet the ratio is 0.5: the activator fires and the scale
// is halfway from 1 to 3. The object keeps its own z of 2 although the target has 9.
TEST_F(MovementTest, MoversShareTheRatioEquallyAndVisualisersFollowIt) {
    const auto sequence = Make(R"(":ExplosionMovementController", ":BezierMovementController")", R"(
        {"type": "ExplosionMovementController", "_time": 1}, {"type": "BezierMovementController", "_time": 3},
        {"type": "MovementSequenceActivator", "_targets": ["./Spark"], "_playTime": 0.5},
        {"type": "MovementSequenceScaler", "_targets": ["."], "_finishLocalScale": [3, 3, 1]})");
    const Ref<Transform> transform = sequence->GetTransform();
    const Ref<GameObject> spark = transform->GetChild(0)->GetGameObject();
    sequence->Move({4, 5, 9}, false);
    RunFrames(59);
    EXPECT_FALSE(spark->IsActiveSelf());
    RunFrames();
    EXPECT_EQ(ratio, 0.5F);
    EXPECT_TRUE(spark->IsActiveSelf());
    EXPECT_EQ(transform->LocalScale().x, 2);
    RunSeconds(3.1);
    EXPECT_EQ(transform->Position(), Vector3(4, 5, 2));
    EXPECT_EQ(sequence->GetTotalTime(), 4);
    EXPECT_EQ(events, " started finished");
}

// The first move has no distance to cover, so finished is noted before started. The second is
// stopped after half a second at speed 1, near x 0.5, and never notes finished. The third is ended
// by Finish; with true as the second argument the object is then destroyed, so the reference turns
// false.
TEST_F(MovementTest, AnInstantFlightFinishesBeforeItStartsAndAStoppedOneNever) {
    const auto sequence = Make(R"(".")", R"({"type": "LinearMovementController", "_speed": 1})");
    sequence->Move({}, false);
    sequence->Move({1, 0, 0}, true);
    RunFrames(30);
    sequence->Stop();
    RunSeconds(1);
    EXPECT_NEAR(sequence->GetTransform()->Position().x, 0.5, 1e-3);
    EXPECT_FALSE(sequence->GetController());

    sequence->Move({1, 0, 0}, true);
    sequence->Finish();
    RunSeconds(1);
    EXPECT_FALSE(sequence);
    EXPECT_EQ(events, " finished started started started finished");
}

// The image is green by itself and the gradient runs from red to blue. Red must show straight
// after Move, before any frame has run. Switching the tint off and on brings the green back, so
// the second flight starts from the same state as the first.
TEST_F(MovementTest, AGraphicTintRunsAlongItsGradientInEachFlightAndIsUndoneWhenEnabledAgain) {
    const auto sequence =
        Make(R"(".")", R"({"type": "LinearMovementController", "_time": 1}, {"type": "Image", "_color": "#00FF00"},
        {"type": "MovementSequenceGraphicColorTweener", "_targets": ["."], "_gradient": [[0, "#FF0000"], [1, "#0000FF"]]})");
    const auto image = sequence->GetComponent<Image>();
    const auto tint = sequence->GetComponent<MovementSequenceGraphicColorTweener>();
    for (int flight = 0; flight < 2; ++flight) {
        SCOPED_TRACE(flight);
        sequence->Move({float(flight + 1), 0, 0}, false);
        EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1)) << "at once";
        RunFrames(30);
        EXPECT_NEAR(image->GetColor().r, 0.5, 0.02);
        EXPECT_NEAR(image->GetColor().b, 0.5, 0.02);
        RunSeconds(1);
        EXPECT_EQ(image->GetColor(), Color(0, 0, 1, 1));
        tint->SetEnabled(false);
        tint->SetEnabled(true);
        EXPECT_EQ(image->GetColor(), Color(0, 1, 0, 1));
    }
}

TEST_F(MovementTest, CurvedMoversPlaceTheirControlPoints) {
    EXPECT_EQ(ControlsOf(R"({"type": "RandomParabolicMovementController", "_amplitudeMin": 1})", {}, {4, 0, 0}).nearEnd,
              Vector3(2, 1, 0));
    // For this flight to the right the start offset of 1, 1 is mirrored in X only, giving -1, 1,
    // while the end offset keeps its sign: 4 plus 1 is 5.
    const auto flipped = ControlsOf(
        R"({"type": "BezierMovementController", "_startControlPointOffset": [1, 1], "_autoFlipStartOffset": {"X": true},
                                        "_endControlPointOffset": [1, 0], "_autoFlipEndOffset": {"X": true}})",
        {}, {4, 4, 0});
    EXPECT_EQ(flipped.nearStart, Vector3(-1, 1, 0));
    EXPECT_EQ(flipped.nearEnd, Vector3(5, 4, 0));

    Spawn(R"({"components": [{"type": "Camera", "_isMain": true, "_orthographicSize": 8}]})");
    Bind(std::make_shared<ScreenController>());
    Bind(Instantiate<MovementArea>(
        R"({"rect": {"position": [4, 10], "size": [2, 10]}, "components": [{"type": "MovementArea", "_area": "."}]})"));
    // The area is centred at x 4 and is 2 wide, so its right edge at 5 holds back the end's x of
    // 9; the start's x of -3 is moved up to 0.
    const auto fountain = ControlsOf(R"({"type": "FountainMovementController"})", {-3, 1, 0}, {9, 0, 0});
    EXPECT_EQ(fountain.nearStart, Vector3(0, 6, 0)) << "the area reaches back to the origin";
    EXPECT_EQ(fountain.nearEnd, Vector3(5, 8, 0));
}

TEST_F(MovementTest, ChainedPathsJoinSplitAndGiveTheirHighestPoint) {
    using enum PointType;
    using Helper = BezierMovementHelper;
    // Each entry gives a step from the previous point, then the handles that leave and enter the
    // new point, relative to it. From x 1 the points are 1, 3 and 5, so three entries make two
    // parts.
    const auto parts =
        Helper::BuildPath({1, 0, 0}, {{{}, {0, 4, 0}, {}}, {{2, 0, 0}, {}, {0, 4, 0}}, {{2, 0, 0}, {}, {}}});
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1][StartPoint], parts[0][EndPoint]);
    EXPECT_EQ(parts[1][EndPoint], Vector3(5, 0, 0));
    // Both handles of the first part lie 4 above its ends, so its middle is at height 3 * (4 + 4)
    // / 8 = 3, with x halfway between 1 and 3.
    EXPECT_EQ(Helper::SplitPart(parts[0], 0.5F)[1][StartPoint], Vector3(2, 3, 0));

    const auto isHigher = [](Vector3 a, Vector3 b) { return a.y > b.y; };
    EXPECT_EQ(Helper::CalculateZeroPointRatio({parts[0]}, 10, isHigher), 0.5F);
    for (const float precision : {0.0F, -1.0F}) {
        EXPECT_EQ(Helper::CalculateZeroPointRatio(parts, precision, isHigher), 0) << precision;
    }
    EXPECT_EQ(Helper::GetPointType(5), StartHandlePoint);
    EXPECT_THAT([] { Helper::GetPointType(-1); },
                testing::ThrowsMessage<InvalidCastError>("Can't cast -1 to PointType enum"));
    EXPECT_TRUE(Helper::IsPointLeftOfVector({0, 1, 0}, {1, 0, 0}, {0, 0, 1}));
}

// Elements leave at 0 and 0.2 seconds and fly for 0.3, arriving at 0.3 and 0.5. AllMotionStarted
// comes between the arrivals, at 0.4, as the interval is waited out after the last launch too. The
// second Play launches an element at once; Stop then removes it with no further event.
TEST_F(MovementTest, AGroupLaunchesAtItsIntervalAndAStopLeavesNothingInFlight) {
    WriteContent(
        "Coin.template.json",
        R"({"components": [{"type": "MovementSequence", "_controllers": ["."]}, {"type": "LinearMovementController", "_time": 0.3}]})");
    const auto group =
        Instantiate<GroupMotionAnimator>(R"({"children": [{"name": "Purse", "position": [5, 0]}], "components": [
        {"type": "GroupMotionAnimator", "_elementTemplate": "Coin", "_elementsAmount": 2, "_elemetLaunchInterval": 0.2, "_finishPoint": "./Purse"}]})");
    group->ElementLaunched += [this] { events += " launched"; };
    group->AnElementReached += [this] { events += " reached"; };
    group->AllMotionStarted += [this] { events += " all"; };
    group->MotionFinished += [this] { events += " finished"; };
    group->Play();
    RunSeconds(1);
    group->Play();
    group->Stop();
    RunSeconds(1);
    EXPECT_EQ(events, " launched launched reached all reached finished launched");
    EXPECT_FALSE(group->IsPlaying());
    EXPECT_TRUE(SceneManager::FindAll<MovementSequence>(Inactive::Include).empty());
}

// An idle group still reports a start and a finish, so code waiting for MotionFinished is not left
// hanging, and no element remains.
TEST_F(MovementTest, AGroupThatCannotLaunchFinishesAtOnceAndLeavesNothingPlaying) {
    WriteContent("Coin.template.json", R"({"components": [{"type": "MovementSequence"}]})");
    const std::vector<std::pair<std::string, std::function<void(GroupMotionAnimator&)>>> cases{
        {"inactive object", [](GroupMotionAnimator& group) { group.GetGameObject()->SetActive(false); }},
        {"disabled component", [](GroupMotionAnimator& group) { group.SetEnabled(false); }}};
    for (const auto& [name, makeIdle] : cases) {
        const auto group = Instantiate<GroupMotionAnimator>(
            R"({"components": [{"type": "GroupMotionAnimator", "_elementTemplate": "Coin", "_elementsAmount": 3}]})");
        makeIdle(*group);
        events.clear();
        group->MotionStarted += [this] { events += " started"; };
        group->MotionFinished += [this] { events += " finished"; };
        group->Play();
        RunFrames(2);
        EXPECT_EQ(events, " started finished") << name;
        EXPECT_FALSE(group->IsPlaying()) << name;
        EXPECT_TRUE(SceneManager::FindAll<MovementSequence>(Inactive::Include).empty()) << name;
    }
}

}
}
