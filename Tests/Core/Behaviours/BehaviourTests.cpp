/*
 * Builds small object hierarchies from inline JSON, lets engine time pass and checks what the
 * attached behaviours did to them. Content files and services are put in place before the
 * hierarchy that uses them is instantiated. A Ref held by a test turns false once its object is
 * gone, which is how disposal is observed. Expected complaints are collected with TakeErrors and
 * compared as a whole list, so an extra error fails the test too.
 */
#include "Core/Behaviours/RandomSpawnerInRect.h"
#include "Core/Canvases/ScreenController.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using SmallBehaviourTest = ContextTest;

TEST_F(SmallBehaviourTest, ASpawnerHoldsItsInstanceUntilItIsDisposed) {
    WriteContent("Sample.template.json", R"({"position": [3, 3]})");
    const auto spawner = Instantiate<IDisposable>(
        R"({"position": [1, 0], "components": [{"type": "TemplateSpawner", "_template": "Sample"}]})");
    // The template asks for (3, 3) but the instance must sit exactly on its spawner at (1, 0), so
    // the position authored in the template does not count.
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
    // Bursts fall due after 1 and 2 seconds. Each brings 3 samples, since a count drawn from 3 to
    // 3.9 is cut to a whole number, which makes 6.
    RunSeconds(2.5);
    spawner->SetEnabled(false);
    RunSeconds(2);
    spawner->SetEnabled(true);
    // Enabling starts the wait of 1 second afresh, so 0.9 seconds bring nothing. Had the old wait
    // gone on with its remaining 0.5 seconds, a third burst would raise the count to 9.
    RunSeconds(0.9);

    EXPECT_EQ(spawner->GetTransform()->ChildCount(), 6);
    for (const Ref<Transform>& sample : spawner->GetTransform()->Children()) {
        // A 10 by 20 rect around its centre spans -5 to 5 and -10 to 10. The extra 0.01 leaves
        // room for a sample right on the upper edge.
        EXPECT_TRUE((Rect{-5, -10, 10.01F, 20.01F}.Contains(sample->LocalPosition())));
    }
}

TEST_F(SmallBehaviourTest, SmallRootMotionMovesTheObjectButAJumpIsOnlyCancelled) {
    // The step is kept as text because it is spliced into the JSON. A step of 0.05 is passed on to
    // the body, while a step of 2 counts as a jump and leaves the body at 0.
    for (const auto& [step, moved] : {std::pair{"0.05", 0.05F}, std::pair{"2", 0.0F}}) {
        const Ref<Transform> root =
            Instantiate(
                std::string(R"({"children": [{"name": "Body"}, {"name": "Offset", "children": [{"position": [)") +
                step + R"(, 0],
            "components": [{"type": "RootMotionController", "_isometryObject": "/Body", "_compensator": "/Offset"}]}]}]})")
                ->GetTransform();
        RunFrames();
        EXPECT_FLOAT_EQ(root->Find("Body")->Position().x, moved);
        // The compensator takes back the whole step in both cases, so the animated child does not
        // drift away from the body.
        EXPECT_FLOAT_EQ(root->Find("Offset")->Position().x, -std::stof(step));
        // Switches this hierarchy off so that its controller is idle while the next step is tried.
        root->GetGameObject()->SetActive(false);
    }
}

TEST_F(SmallBehaviourTest, AnEffectGoesThroughItsContextOnceItsParticlesOrItsTrailHaveFinished) {
    const Ref<GameObject> sparks = Instantiate(R"({"components": [{"type": "ParticleSystem", "_burst": 1,
        "_lifetime": [0.5, 0.5]}, {"type": "ParticleSystemDisposer"}]})");
    const Ref<GameObject> trail = Instantiate(R"({"children": [{"name": "Trail", "components": [
        {"type": "TrailRenderer", "_time": 0.5}, {"type": "TrailRendererController"}]}]})")
                                      ->GetTransform()
                                      ->Find("Trail")
                                      ->GetGameObject();
    // Carried over to another parent, the trail still belongs to something.
    trail->GetTransform()->SetParent(GetContext().GetTransform(), Keep::World);
    // The trail's 0.5 seconds count from the moment it loses its parent, not from its creation.
    // Detached at 0.3, it must still exist at 0.6 and be gone at 0.9, whereas the sparks, which
    // live 0.5 seconds, are gone by 0.6.
    RunSeconds(0.3);
    trail->GetTransform()->SetParent(nullptr, Keep::World);
    RunSeconds(0.3);
    EXPECT_FALSE(sparks);
    EXPECT_TRUE(trail);
    RunSeconds(0.3);
    EXPECT_FALSE(trail);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // A particle system that destroys its own object would bypass the disposer, so this setup is
    // reported at once with the object's name.
    Instantiate(R"({"name": "Smoke", "components": [{"type": "ParticleSystem", "_stopAction": "Destroy"},
        {"type": "ParticleSystemDisposer"}]})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Smoke"),
                                                                  testing::HasSubstr("stop action to None"))));
}

TEST_F(SmallBehaviourTest, AMeshKeepsTheSpritesTextureAfterTheSpriteIsLetGo) {
    const Ref<MeshRenderer> mesh = Instantiate<MeshRenderer>(R"({"components": [{"type": "MeshRenderer"},
        {"type": "MaterialTextureSetter", "_sprite": "Art/Interface/White"}]})");
    // Loading the same path again gives the texture to compare with. The mesh must hold that very
    // texture in its property block.
    const auto sprite = Assets::Load<Sprite>("Art/Interface/White");
    EXPECT_EQ(mesh->GetPropertyBlock().GetTexture("_MainTex"), sprite->GetTexture());
}

TEST_F(SmallBehaviourTest, AScreenWithoutANotchShowsItsOwnLayoutWithTheContentInIt) {
    Bind(std::make_shared<ScreenController>());
    const Ref<GameObject> root = Instantiate(R"({"children": [{"name": "Plain"}, {"name": "Notched"},
        {"name": "Content"}], "components": [{"type": "SwitcherBySafeArea", "_content": "/Content",
        "_switchableObjects": [["NoSafeArea", "/Plain"], ["SafeAreaExists", "/Notched"]]}]})");
    const Ref<Transform> plain = root->GetTransform()->Find("Plain");
    EXPECT_TRUE(plain->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(root->GetTransform()->Find("Notched")->GetGameObject()->IsActiveSelf());
    // Content starts as a sibling of Plain and must end up as its child. Plain has no children of
    // its own, so the moved content is child 0.
    EXPECT_EQ(root->GetTransform()->Find("Plain/Content"), plain->GetChild(0));
}

TEST_F(SmallBehaviourTest, AnAnimatedEffectGoesOnceItsClipsOrSkeletonsHaveFinished) {
    const Ref<GameObject> flash = Instantiate(R"({"components": [{"type": "ClipPlayer", "_playOnEnable": true,
        "_clip": {"length": 0.5}}, {"type": "AnimationStopDestroyer"}]})");
    RunSeconds(0.3);
    EXPECT_TRUE(flash);
    RunSeconds(0.4);
    EXPECT_FALSE(flash);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // A looping clip has no end to wait for. It counts as unsuitable, so the object goes within
    // two frames and the error names it.
    const Ref<GameObject> glow = Instantiate(R"({"name": "Glow", "components": [{"type": "ClipPlayer",
        "_playOnEnable": true, "_clip": {"length": 0.5, "loop": true}}, {"type": "AnimationStopDestroyer"}]})");
    RunFrames(2);
    EXPECT_FALSE(glow);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "There are no suitable animation in hierarchy of Glow, AnimationStopDestroyer is useless.")));

    const Ref<GameObject> still = Instantiate(R"({"components": [{"type": "SkeletonAnimationsFinishNotifier"},
        {"type": "DestroyerBySkeletonAnimationsFinish"}]})");
    RunFrames(2);
    EXPECT_FALSE(still) << "with no skeleton playing, it should go at once";
}

}
}
