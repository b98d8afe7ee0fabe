#include "Engine/Audio/AudioOutput.h"
#include "Engine/Scene/SceneManager.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

#include <cmath>

namespace Kestrane::Tests {
namespace {

/// Hears each frame's share of the mix as it is made, before any limiter.
class MixRecorder final : public Component {
public:
    std::vector<float> heard;

private:
    void LateUpdate() override {
        const auto due = static_cast<std::size_t>(std::lround(FrameTime::UnscaledTime() * AudioOutput::LoopbackRate));
        if (due > heard.size()) {
            const std::vector<float> samples = AudioOutput::Listen(static_cast<int>(due - heard.size()));
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
    }
};

}

KESTRANE_TYPE(MixRecorder, Component);

namespace {

TEST(SoundMixPlaythrough, ALevelPlayedThroughToItsWinNeverReachesFullScale) {
    const TemporaryFolder data;
    Playtest::Interpreter interpreter(Playtest::SessionSettings{.dataFolder = data.Path().string()});
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    const Ref<GameObject> ears = GameObject::Create("Ears");
    SceneManager::KeepAcrossLoads(ears);
    const Ref<MixRecorder> recorder = ears->AddComponent<MixRecorder>();
    for (const std::string command : {"wait rooms", "tap Play", "wait board", "autoplay", "wait 3"}) {
        EXPECT_THAT(interpreter.Execute(command), testing::HasSubstr(R"("ok":true)")) << command;
    }
    const std::vector<float>& heard = recorder->heard;
    ASSERT_GT(heard.size(), 10U * AudioOutput::LoopbackRate);
    float peak = 0;
    double energy = 0;
    for (const float sample : heard) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    EXPECT_LT(peak, 1.0F);
    EXPECT_GT(std::sqrt(energy / heard.size()), 0.01) << "the level is all but silent";
    interpreter.GetSession().Quit();
}

}
}
