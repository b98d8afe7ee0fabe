#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Engine {

/// The game's clock, in seconds. It moves only between frames, by whatever the host hands to `Application::RunFrame`.
class FrameTime {
public:
    static constexpr float FixedDeltaTime = 0.02F;
    /// A longer frame counts as this long in scaled time, so that a stall does not skip a whole animation.
    static constexpr double LongestFrame = 1.0 / 3;

    /// The scaled length of the last frame; `FixedDeltaTime` during a fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double Time();
    /// Real time since start-up.
    static double UnscaledTime();
    static int FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Frames a second that the window aims for; -1 for the display's own rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
    static bool IsVSyncEnabled();
    static void SetVSyncEnabled(bool enabled);

private:
    friend class Application;

    static void BeginFrame(double seconds);
    /// Starts the next fixed step that is due in this frame, if any.
    static bool NextFixedStep();
};

}
