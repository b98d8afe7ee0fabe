/*
 * Runs explosion waves and checks what they publish to the shaders, when they end and how they
 * move the drawn picture. Waves are started either directly on the system or by spawners built
 * from JSON, and the results are read back from the shader globals and the system's list of
 * centers. The published arrays run parallel, so one index must mean the same wave in each of
 * them. The drawing tests at the end render offscreen and look at single pixels.
 */
#include "Core/Audio/AudioSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Match3/ExplosionEffect/ExplosionEffectSpawner.h"
#include "Match3/ExplosionEffect/ExplosionEffectSystem.h"
#include "Tests/Support/ContextTest.h"
#include "Tests/Support/DrawingTest.h"

namespace Kestrane::Tests {
namespace {

using Settings = ExplosionEffectSystem::EffectSettings;

class ExplosionEffectTest : public ContextTest {
protected:
    // The system is bound before a test makes a spawner, since a spawner starts its wave through
    // it.
    ExplosionEffectTest() { system = BindNewComponent<ExplosionEffectSystem>(); }

    /// A spawner where it is, with settings written as JSON fields.
    void Spawn(Vector2 position, std::string_view settings = "") {
        // The settings text lands between the inner braces, so an empty one gives an empty object
        // and leaves the defaults.
        Instantiate(fmt::format(R"({{"position": [{}, {}], "components": [
            {{"type": "ExplosionEffectSpawner", "_explosionEffectSettings": {{{}}}}}]}})",
                                position.x, position.y, settings));
    }

    static int PublishedCount() { return static_cast<int>(ShaderGlobals::Get("_ExplosionsCount")[0]); }

    /// The first `count` entries of a published array; of a vector array, x and y only.
    static std::vector<float> Published(const std::string& name, int count) {
        const std::span<const float> values = ShaderGlobals::Get(name);
        std::vector<float> entries;
        // The centers take four floats an entry, so entry 1 has its x at index 4 and its y at
        // index 5. The other arrays read here have one float an entry.
        const bool isVector = name == "_ExplosionCenters";
        for (int index = 0; index < count; ++index) {
            if (isVector) {
                entries.push_back(values[index * 4]);
                entries.push_back(values[index * 4 + 1]);
            } else {
                entries.push_back(values[index]);
            }
        }
        return entries;
    }

    Ref<ExplosionEffectSystem> system;
};

TEST_F(ExplosionEffectTest, ThirtyWavesRunAtOnceAndAThirtyFirstIsRefusedAtOnce) {
    int expirations = 0;
    for (int index = 0; index < 30; ++index) {
        // The index serves as x, so the last accepted wave can be told by its center (29, 0, 0).
        system->CreateExplosion({index, 0, 0}, Settings(), [&] { ++expirations; });
    }
    EXPECT_EQ(PublishedCount(), 30);
    EXPECT_TRUE(TakeWarnings().empty());

    // Adding 100 keeps this callback apart from the thirty that add 1 each.
    system->CreateExplosion({99, 0, 0}, Settings(), [&] { expirations += 100; });
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{"Failed to create explosion. Maximum explosion count = 30 reached"});
    // The refused wave's callback has already run, without a frame in between, so a caller waiting
    // for it is not left hanging.
    EXPECT_EQ(expirations, 100);
    EXPECT_EQ(system->EffectCenters().size(), 30);
    EXPECT_EQ(system->EffectCenters().back(), Vector3(29, 0, 0));

    RunSeconds(0.4);
    EXPECT_EQ(expirations, 130);
    EXPECT_EQ(PublishedCount(), 0);
}

TEST_F(ExplosionEffectTest, ADefaultWaveGrowsFromItsStartingCircleForAThirdOfASecond) {
    Spawn({1, 2});
    Spawn({3, 4});
    EXPECT_EQ(PublishedCount(), 2);
    EXPECT_EQ(Published("_ExplosionCenters", 2), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(Published("_ExplosionMinRadiuses", 2), (std::vector<float>{0.78F, 0.78F}));
    EXPECT_EQ(Published("_ExplosionMaxRadiuses", 2), (std::vector<float>{2, 2}));
    EXPECT_EQ(Published("_ExplosionDisplacementMin", 2), (std::vector<float>{0.1F, 0.1F}));
    EXPECT_EQ(Published("_ExplosionDisplacementMax", 2), (std::vector<float>{0.5F, 0.5F}));

    RunSeconds(0.2);
    EXPECT_EQ(PublishedCount(), 2);
    const float radius = Published("_ExplosionRadiuses", 1)[0];
    // The expected radius is 0.78 + 1.2 = 1.98. The tolerance of 0.11 allows for about 0.018 s of
    // growth at speed 6.
    EXPECT_NEAR(radius, 0.78 + 6 * 0.2, 0.11);
    EXPECT_EQ(Published("_ExplosionRadiuses", 2)[1], radius);
    // The displacement follows the share of the wave's time that has passed: 0.2 of 0.37 s is
    // about 0.54.
    EXPECT_NEAR(Published("_ExplosionDisplacements", 1)[0], 0.2 / 0.37, 0.05);

    // Started together with the same settings, they end in the same frame.
    RunSeconds(0.15);
    EXPECT_EQ(PublishedCount(), 2);
    // This stops at the first frame with fewer than two waves. Finding none then proves that both
    // left in that same frame.
    ASSERT_TRUE(RunUntil([] { return PublishedCount() < 2; }, 0.1));
    EXPECT_EQ(PublishedCount(), 0);
    EXPECT_TRUE(system->EffectCenters().empty());
}

TEST_F(ExplosionEffectTest, AWaveThatEndsLeavesTheOthersInTheirOrder) {
    // At ten times the usual speed this wave is over within 0.1 s, while the two after it still
    // run.
    Spawn({1, 1}, R"("_baseSpeed": 60)");
    Spawn({2, 2}, R"("_minRadius": 0.5)");
    Spawn({3, 3}, R"("_minRadius": 1)");
    RunSeconds(0.1);
    EXPECT_EQ(PublishedCount(), 2);
    EXPECT_EQ(system->EffectCenters(), (std::vector<Vector3>{{2, 2, 0}, {3, 3, 0}}));
    // Every array has to close the gap in the same way, or a center would be paired with another
    // wave's radius.
    EXPECT_EQ(Published("_ExplosionCenters", 2), (std::vector<float>{2, 2, 3, 3}));
    EXPECT_EQ(Published("_ExplosionMinRadiuses", 2), (std::vector<float>{0.5F, 1}));
    // Both grow at the same speed from their own starting circles.
    const std::vector<float> radiuses = Published("_ExplosionRadiuses", 2);
    EXPECT_NEAR(radiuses[0] - 0.5F, radiuses[1] - 1, 1e-4);
    EXPECT_GT(radiuses[0], 0.5F);
}

TEST_F(ExplosionEffectTest, AWaveStartedAsAnotherEndsTakesTheLastPlace) {
    // The callback starts a wave while the system is still dealing with the one that ends, so the
    // list changes during that work.
    system->CreateExplosion({1, 1, 0}, Settings(), [this] { system->CreateExplosion({3, 3, 0}, Settings()); });
    RunSeconds(0.1);
    system->CreateExplosion({2, 2, 0}, Settings());
    // Calling front() needs a list that is not empty. The second wave started 0.1 s later, so it
    // is still there when the first one goes.
    ASSERT_TRUE(RunUntil([this] { return system->EffectCenters().front() != Vector3(1, 1, 0); }, 0.5));
    EXPECT_EQ(system->EffectCenters(), (std::vector<Vector3>{{2, 2, 0}, {3, 3, 0}}));
    EXPECT_EQ(PublishedCount(), 2);
    EXPECT_EQ(Published("_ExplosionCenters", 2), (std::vector<float>{2, 2, 3, 3}));
    const std::vector<float> radiuses = Published("_ExplosionRadiuses", 2);
    // The wave from the callback is younger than the other and therefore still smaller.
    EXPECT_GT(radiuses[0], radiuses[1]);
}

TEST_F(ExplosionEffectTest, AWaveThatNeverMovesStillEndsInTime) {
    // The easing stays at 0 from start to end, so the radius never leaves 0.78 and only the time
    // passed can end the wave.
    Spawn({0, 0}, R"("_easing": [[0, 0], [1, 0]])");
    RunSeconds(0.3);
    EXPECT_EQ(Published("_ExplosionRadiuses", 1), std::vector<float>{0.78F});
    EXPECT_EQ(PublishedCount(), 1);
    RunSeconds(0.1);
    EXPECT_EQ(PublishedCount(), 0);
}

// Held as a float, 1e-45 is the smallest number above zero, so a plain comparison with zero would
// let it through.
TEST_F(ExplosionEffectTest, AWaveThatWouldNeverEndIsRefusedAsContent) {
    // Standing still; no way to go and no speed; too slow for its duration to be a number.
    for (const char* settings :
         {R"("_baseSpeed": 0)", R"("_baseSpeed": 0, "_minRadius": 3)", R"("_baseSpeed": 1e-45)"}) {
        SCOPED_TRACE(settings);
        // The message has to carry the object's name, so that whoever wrote the content can find
        // it.
        EXPECT_THAT(
            [&] {
                Instantiate(fmt::format(R"({{"name": "Blast", "components": [
                    {{"type": "ExplosionEffectSpawner", "_explosionEffectSettings": {{{}}}}}]}})",
                                        settings));
            },
            testing::ThrowsMessage<ContentError>(testing::HasSubstr("the wave of 'Blast' would never end")));
    }
    EXPECT_EQ(system->EffectCenters().size(), 0);
}

TEST_F(ExplosionEffectTest, SwitchingTheSystemOffEndsEveryWaveAtOnceWithoutItsCallback) {
    int expirations = 0;
    system->CreateExplosion({}, Settings(), [&] { ++expirations; });
    system->CreateExplosion({}, Settings(), [&] { ++expirations; });
    RunFrames();
    system->SetEnabled(false);
    EXPECT_EQ(PublishedCount(), 0);
    EXPECT_TRUE(system->EffectCenters().empty());
    // The run after switching on again is longer than a default wave lasts, so callbacks that were
    // only put off would show up here.
    system->SetEnabled(true);
    RunSeconds(0.5);
    EXPECT_EQ(expirations, 0);
}

TEST_F(ExplosionEffectTest, APositionIsNearAWaveInsideTheSquareAroundItsStartingCircle) {
    system->CreateExplosion({1, 1, 0}, Settings());
    struct Case {
        Vector3 position;
        bool isInside;
    };
    // The half side is 0.78. The point (1.7, 1.7) is 0.7 away on both axes and so inside, though
    // its straight distance of 0.99 is greater than the radius. The depth of 5 is ignored, and a
    // point 0.78 away, on the edge, is already outside.
    for (const Case& test : std::vector<Case>{{{1.7F, 1.7F, 0}, true},
                                              {{1, 0.3F, 0}, true},
                                              {{1, 1, 5}, true},
                                              {{1.78F, 1, 0}, false},
                                              {{1, 0.2F, 0}, false},
                                              {{-1, -1, 0}, false}}) {
        EXPECT_EQ(system->IsPositionInMinRadius(test.position), test.isInside)
            << testing::PrintToString(std::vector{test.position.x, test.position.y, test.position.z});
    }
}

TEST_F(ExplosionEffectTest, TheGamesBlastsEachStartAWaveOfTheirOwnSize) {
    // For the blasts' sounds.
    Bind(EngineTest::Spawn(R"({"components": [{"type": "AudioSystem"}]})")->GetComponent<AudioSystem>());
    for (const auto& [effect, maxRadius] : {std::pair{"Blast", 4.5F}, std::pair{"Cross", 7.0F}}) {
        Instantiate(fmt::format(R"({{"template": "Board/Effects/{}", "position": [1, 2]}})", effect));
        EXPECT_EQ(PublishedCount(), 1) << effect;
        EXPECT_EQ(Published("_ExplosionMaxRadiuses", 1), std::vector<float>{maxRadius}) << effect;
        EXPECT_EQ(Published("_ExplosionCenters", 1), (std::vector<float>{1, 2})) << effect;
        // The first blast's wave must be gone before the second starts, or the count would be 2
        // and entry 0 would belong to the wrong blast.
        RunSeconds(1);
        EXPECT_EQ(PublishedCount(), 0) << effect;
    }
}

/// The camera shows ten units each way, at twenty pixels a unit, on black.
class ExplosionDrawingTest : public ExplosionEffectTest {
protected:
    ExplosionDrawingTest() {
        Window::Open({.size = Vector2Int(200, 200), .isOffscreen = true});
        // The whole square, not the column that a window gives the game.
        Screen::SetSize({200, 200});
        Spawn(R"({"components": [{"type": "Camera", "_background": "#000000"}]})");
    }

    /// A white square two units across, which a wave moves if its material says so.
    void SpawnSquare(Vector2 position, float waveFactor) {
        // The factor is part of the material's id, so squares with different factors do not share
        // an id.
        Spawn(fmt::format(R"({{"position": [{}, {}], "components": [{{"type": "SpriteRenderer",
            "_sprite": "Art/Interface/White", "_size": [2, 2], "_material": {{"id": "wave{}", "_waveFactor": {}}}}}]}})",
                          position.x, position.y, waveFactor, waveFactor));
    }

    Pixels Picture() {
        // The frames run first so that the capture shows the scene as it is now.
        RunFrames();
        return Services::Get<Graphics>().Capture(Screen::Size());
    }

    static Color At(const Pixels& picture, float x, float y) {
        // The middle of the picture is pixel (100, 100), and y is turned over because rows count
        // downwards. The point (2.2, 0) becomes pixel (144, 100).
        return picture.At(Math::RoundToInt(100 + x * 20), Math::RoundToInt(100 - y * 20));
    }

    using EngineTest::Spawn;
    using ExplosionEffectTest::Spawn;
};

TEST_F(ExplosionDrawingTest, APassingWavePushesTheBoardsPictureAwayFromTheBlast) {
    // This square covers x from 2 to 4, so the point at 2.2 is just inside the edge nearest the
    // blast, and a small push outwards uncovers the black behind it.
    SpawnSquare({3, 0}, 1);
    SpawnSquare({-3, 0}, 0);
    const Pixels still = Picture();
    EXPECT_THAT(At(still, 2.2F, 0), LooksLike(0xFFFFFFFF));
    EXPECT_THAT(At(still, -2.2F, 0), LooksLike(0xFFFFFFFF));

    // With equal limits and a flat easing the push is the same for the wave's whole life, so the
    // result does not hang on the exact moment of the capture.
    Spawn({0, 0}, R"("_minRadius": 0.5, "_maxRadius": 4, "_baseSpeed": 6, "_displacementMin": 1,
        "_displacementMax": 1, "_displacementEasing": [[0, 1], [1, 1]])");
    RunSeconds(0.4);
    const Pixels pushed = Picture();
    EXPECT_THAT(At(pushed, 2.2F, 0), LooksLike(0x000000FF)) << "the near edge has moved away";
    EXPECT_THAT(At(pushed, -2.2F, 0), LooksLike(0xFFFFFFFF)) << "a picture that no wave moves stays";

    RunSeconds(0.5);
    EXPECT_THAT(At(Picture(), 2.2F, 0), LooksLike(0xFFFFFFFF)) << "the wave has passed";
}

}
}
