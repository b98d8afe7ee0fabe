/*
 * Checks how lookup ids, position notices and tutorial actions behave when placed in a real
 * context. The first two tests build objects from JSON inside the saving fixture. The tutorial
 * tests launch a whole game instead: Prepare writes the lesson and teacher content, enters Rooms
 * and binds the tutorial services there, and Teach then runs one teacher through its states.
 * Prepare must come first, since Teach instantiates through the `_instantiator` it stores.
 */
#include "Core/Notifiers/PositionChangeNotifier.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneKit/FSMLifetimeHandler.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/TransformLookup/TransformLookupContextRegistrator.h"
#include "Core/Tutorials/ConditionalTutorialData.h"
#include "Engine/StateMachines/StateMachine.h"
#include "Tests/Core/Saves/SavingTest.h"
#include "Tests/Core/SceneLoading/SceneFlowTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

class SceneKitTest : public SavingTest {};

// Both publishers use the same id. The second one is refused with a single error and the first
// keeps the id, so the lookup still returns `first`. Switching the registrator off withdraws what
// was published.
TEST_F(SceneKitTest, AnIdIsPublishedOnceAndFoundUntilItsSceneIsDisabled) {
    const auto id = MakeAsset<TransformLookupId>("Place", R"({"type": "TransformLookupId", "id": "place"})");
    const auto system = BindNewComponent<TransformLookupSystem>();
    const auto context = BindNewComponent<TransformLookupContextRegistrator>();
    const std::string publisher = R"({"components": [{"type": "TransformLookupRegistrator", "_id": "Place"}]})";
    const auto first = Instantiate<Transform>(publisher);
    Instantiate(publisher);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(system->FindTransform(id), first);
    context->SetEnabled(false);
    EXPECT_FALSE(system->FindTransform(id));
}

// The notifier measures from the place it last told about, not from the previous frame. With
// `_epsilon` 4 and a start at 0, x = 1 gives 1 and x = 2 gives 4, which is not yet above 4; x = 3
// gives 9 and is told. From there x = 4 is only 1 away. Measured frame by frame, each step would
// be 1 and nothing would be told.
TEST_F(SceneKitTest, SmallMovesAddUpUntilTheyPassTheSquaredThreshold) {
    const auto notifier = Spawn(R"({"components": [{"type": "PositionChangeNotifier", "_epsilon": 4}]})")
                              ->GetComponent<PositionChangeNotifier>();
    std::vector<float> told;
    notifier->PositionChanged += [&](const Ref<Transform>& moved) { told.push_back(moved->Position().x); };
    for (const float x : {1.0F, 2.0F, 3.0F, 4.0F}) {
        notifier->GetTransform()->SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_THAT(told, testing::ElementsAre(3));
}

class AlwaysDueTutorial final : public ConditionalTutorialData {
    struct Due final : Instance {
        using Instance::Instance;
        // Being due at all times leaves completion as the one thing that can keep this tutorial
        // from being chosen, which is what the tests below tell apart.
        bool IsActualInternal() const override { return true; }
    };

    std::shared_ptr<Instance> CreateInstance(Instantiator& instantiator) override {
        return instantiator.InstantiateObject(std::make_shared<Due>(Shared(this)));
    }
};

KESTRANE_TYPE(AlwaysDueTutorial, ConditionalTutorialData);

/// A teacher object whose state machine teaches the lesson and then moves on, in a launched game.
class TutorialActionTest : public SceneFlowTest {
protected:
    /// Returns the synchronizer of completed tutorials.
    Ref<ConditionalTutorialDataSynchronizer> Prepare(std::string_view lessonTemplate) {
        // The doubled braces are fmt's escape for literal ones; only the last pair of braces takes
        // the template's name.
        WriteContent("Lesson.asset.json",
                     fmt::format(R"({{"type": "AlwaysDueTutorial", "id": "lesson", "_tutorialTemplate": "{}"}})",
                                 lessonTemplate));
        WriteContent(
            "Teacher.template.json",
            R"({"active": false, "components": [{"type": "FSMLifetimeHandler"}, {"type": "StateMachine", "_states": [
            {"name": "Teach", "next": "After", "actions": [
                {"type": "ConditionalTutorialFSMAction", "configuration": ["Lesson"], "startTutorialEventName": "Go"}]},
            {"name": "After"}]}]})");
        Launch();
        Enter("Rooms");
        const auto context = SceneManager::ActiveScene()->RootObjects().front()->GetComponent<Context>();
        _instantiator = context->GetInstantiator();
        const auto completed =
            _instantiator->InstantiateComponentOnNewGameObject<ConditionalTutorialDataSynchronizer>();
        EXPECT_EQ(TakeErrors().size(), 1U) << "its save group has loaded already";
        context->BindInstance(completed);
        context->BindInstance(
            _instantiator->InstantiateComponentOnNewGameObject<ConditionalTutorialDataInstanceContainer>());
        return completed;
    }

    /// Preloads a new teacher as its scene would, and then switches it on.
    Ref<GameObject> Teach(bool expectLoading) {
        // The teacher is kept inactive while the handler loads, so the state machine starts only
        // after the tutorial's template had two frames to arrive. `expectLoading` says whether the
        // handler has something to wait for. Whether the lesson runs, fails or is skipped, the
        // machine must end in After and the teacher must have no child left.
        const Ref<GameObject> teacher = _instantiator->Instantiate(Assets::Load<GameObject>("Teacher"));
        teacher->SetActive(false);
        EXPECT_EQ(teacher->GetComponent<FSMLifetimeHandler>()->Load()->KeepWaiting(), expectLoading);
        RunFrames(2);
        teacher->SetActive(true);
        RunFrames(5);
        EXPECT_EQ(teacher->GetComponent<StateMachine>()->CurrentStateName(), "After");
        EXPECT_EQ(teacher->GetTransform()->ChildCount(), 0);
        return teacher;
    }

    std::shared_ptr<Instantiator> _instantiator;
};

TEST_F(TutorialActionTest, ATutorialIsLoadedRunAndThenNeverChosenAgain) {
    WriteContent("Hint.template.json", R"({"name": "Hint", "components": [{"type": "StateMachine", "_states": [
        {"name": "Idle", "on": [["Go", "Done"]]}, {"name": "Done"}]}]})");
    const auto completed = Prepare("Hint");
    // The first teacher has to load the hint and completes the lesson. The second finds it
    // completed and has nothing to load, yet still moves on to After.
    for (const bool isDue : {true, false}) {
        Teach(isDue);
        EXPECT_TRUE(completed->IsDataCompleted(*Assets::Load<ConditionalTutorialData>("Lesson")));
    }
}

TEST_F(TutorialActionTest, ATutorialWhoseTemplateFailsToLoadIsLoggedAndTheStateMovesOnWithoutCompletingIt) {
    WriteContent("Broken.template.json", R"({"components": [{"type": "NoSuchComponent"}]})");
    const auto completed = Prepare("Broken");
    // A failed lesson stays uncompleted, so the second teacher tries to load it again and logs the
    // same two errors: the cause first, then the template's name.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Teach(true);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("unknown type"),
                                                       testing::HasSubstr("Tutorial template Broken")));
        EXPECT_FALSE(completed->IsDataCompleted(*Assets::Load<ConditionalTutorialData>("Lesson")));
    }
}

}
}
