/*
 * Keeps the game's time in one `FrameClock` service. `BeginFrame` moves it forward once a frame,
 * then `NextFixedStep` is to be called until it returns false, letting fixed time catch up with
 * scaled time.
 */
#include "Engine/Time/FrameTime.h"

#include "Engine/Base/Services.h"

#include <algorithm>

namespace Kestrane::Engine {
namespace {

struct FrameClock {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool isVSyncEnabled = true;
    bool isInFixedStep = false;
};

FrameClock& TheFrameClock() {
    return Services::Get<FrameClock>();
}

}

float FrameTime::DeltaTime() {
    const FrameClock& clock = TheFrameClock();
    // Lets the same code run in a fixed step or a frame and get the right length.
    return clock.isInFixedStep ? FixedDeltaTime : clock.deltaTime;
}

float FrameTime::UnscaledDeltaTime() {
    return TheFrameClock().unscaledDeltaTime;
}

double FrameTime::Time() {
    return TheFrameClock().time;
}

double FrameTime::UnscaledTime() {
    return TheFrameClock().unscaledTime;
}

int FrameTime::FrameCount() {
    return TheFrameClock().frameCount;
}

float FrameTime::TimeScale() {
    return TheFrameClock().timeScale;
}

void FrameTime::SetTimeScale(float scale) {
    // A negative scale becomes 0, so time can stop but not run backwards.
    TheFrameClock().timeScale = std::max(0.0F, scale);
}

int FrameTime::TargetFrameRate() {
    return TheFrameClock().targetFrameRate;
}

void FrameTime::SetTargetFrameRate(int rate) {
    TheFrameClock().targetFrameRate = rate;
}

bool FrameTime::IsVSyncEnabled() {
    return TheFrameClock().isVSyncEnabled;
}

void FrameTime::SetVSyncEnabled(bool enabled) {
    TheFrameClock().isVSyncEnabled = enabled;
}

void FrameTime::BeginFrame(double seconds) {
    FrameClock& clock = TheFrameClock();
    // The cap comes before the scale: a stall of 2 seconds at scale 0.5 adds 1/6 to scaled time,
    // but 2 to unscaled time.
    const double scaled = std::min(seconds, LongestFrame) * clock.timeScale;
    clock.time += scaled;
    clock.unscaledTime += seconds;
    clock.deltaTime = static_cast<float>(scaled);
    clock.unscaledDeltaTime = static_cast<float>(seconds);
    ++clock.frameCount;
}

bool FrameTime::NextFixedStep() {
    FrameClock& clock = TheFrameClock();
    // After a first frame of 0.05 seconds two steps run, and the remaining 0.01 waits for later
    // frames. The final false also switches `DeltaTime` back to the frame's length.
    clock.isInFixedStep = clock.fixedTime + FixedDeltaTime <= clock.time;
    if (clock.isInFixedStep) {
        clock.fixedTime += FixedDeltaTime;
    }
    return clock.isInFixedStep;
}

}
