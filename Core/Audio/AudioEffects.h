#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Audio/AudioSource.h"

namespace Kestrane::Core::Runtime::inline Audio {

/// Sits beside a configured source and shapes it while a player plays it. It is handed the player's own source.
class BaseAudioEffect : public BaseBehaviour {
public:
    static void Describe(Type<BaseAudioEffect>& type);

    virtual void PerformStart(AudioSource& source) = 0;
    virtual void PerformUpdate(AudioSource& source) = 0;
    /// An effect that needs time before the sound stops locks the handle.
    virtual void PerformStop(AudioSource& source, const InvocationHandle& handle) = 0;
};

class FadeInEffect final : public BaseAudioEffect {
public:
    static void Describe(Type<FadeInEffect>& type);

    void PerformStart(AudioSource& source) override;
    void PerformUpdate(AudioSource& source) override;
    void PerformStop(AudioSource& /*source*/, const InvocationHandle& /*handle*/) override {}

private:
    float _duration = 0;
    AnimationCurve _curve = AnimationCurve::EaseInOut(0, 0, 1, 1);

    float _startVolume = 0;
    bool _isFading = false;
};

/// Fades before a stop, and over the end of a clip that does not loop.
class FadeOutEffect final : public BaseAudioEffect {
public:
    static void Describe(Type<FadeOutEffect>& type);

    void PerformStart(AudioSource& source) override;
    void PerformUpdate(AudioSource& source) override;
    void PerformStop(AudioSource& source, const InvocationHandle& handle) override;

private:
    float _duration = 0;
    AnimationCurve _curve = AnimationCurve::EaseInOut(0, 1, 1, 0);

    float _startVolume = 0;
    /// Every stop asked for while the fade runs; the fade that the first one began lets them all through.
    std::vector<InvocationHandle> _stopings;
    double _stopingTime = 0;
};

}
