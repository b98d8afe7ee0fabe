#include "Core/Behaviours/RandomSpawnerInRect.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using SmallBehaviourTest = ContextTest;

TEST_F(SmallBehaviourTest, ASpawnerHoldsItsInstanceUntilItIsDisposed) {
    WriteContent("Sample.template.json", R"({"position": [3, 3]})");
    const auto spawner = Instantiate<IDisposable>(
        R"({"position": [1, 0], "components": [{"type": "TemplateSpawner", "_template": "Sample"}]})");
    const Ref<Transform> instance = spawner.As<Component>()->GetTransform()->GetChild(0);
    EXPECT_EQ(instance->Position(), Vector3(1, 0, 0));
    GetInstantiator().DisposeObject(spawner);
    RunFrames();
    EXPECT_FALSE(instance);

    Instantiate(R"({"components": [{"type": "TemplateSpawner"}]})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not specified")));
}

TEST_F(SmallBehaviourTest, SamplesAreScatteredInBurstsOnlyWhileEnabled) {
    WriteContent("Sample.template.json", R"({"rect": {}})");
    const auto spawner =
        Instantiate<RandomSpawnerInRect>(R"({"rect": {"size": [10, 20]}, "components": [{"type": "RandomSpawnerInRect",
        "_initialDelay": [1, 1], "_spawnsCountPerTime": [3, 3.9], "_minSpawnInterval": 1, "_maxSpawnInterval": 1, "_sampleWeights": [["Sample", 1]]}]})");
    RunSeconds(2.5);
    spawner->SetEnabled(false);
    RunSeconds(2);
    spawner->SetEnabled(true);
    RunSeconds(0.9);

    EXPECT_EQ(spawner->GetTransform()->ChildCount(), 6);
    for (const Ref<Transform>& sample : spawner->GetTransform()->Children()) {
        EXPECT_TRUE((Rect{-5, -10, 10.01F, 20.01F}.Contains(sample->LocalPosition())));
    }
}

TEST_F(SmallBehaviourTest, SmallRootMotionMovesTheObjectButAJumpIsOnlyCancelled) {
    for (const auto& [step, moved] : {std::pair{"0.05", 0.05F}, std::pair{"2", 0.0F}}) {
        const Ref<Transform> root =
            Instantiate(
                std::string(R"({"children": [{"name": "Body"}, {"name": "Offset", "children": [{"position": [)") +
                step + R"(, 0],
            "components": [{"type": "RootMotionController", "_isometryObject": "/Body", "_compensator": "/Offset"}]}]}]})")
                ->GetTransform();
        RunFrames();
        EXPECT_FLOAT_EQ(root->Find("Body")->Position().x, moved);
        EXPECT_FLOAT_EQ(root->Find("Offset")->Position().x, -std::stof(step));
        root->GetGameObject()->SetActive(false);
    }
}

}
}
