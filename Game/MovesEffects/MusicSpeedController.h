#pragma once

#include "Core/Core.h"
#include "Core/Invocation/DeferredInvocationHandle.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Engine {
class AudioSource;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class LimitationsSystem;
}

namespace Kestrane::Game::Runtime::inline MovesEffects {

/// Raises the music's pitch while only a few moves are left, and keeps it where it is once the level is decided.
class MusicSpeedController final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<MusicSpeedController>& type);

    void InjectDependencies(DependencyContainer& container) override;

    bool IsSpeedingUp() const { return _isSpeedingUp; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMovesChanged(Requirement::ModificationType modification);
    void OnLevelFailing(const InvocationHandle& handle);
    void OnLevelSucceeding();
    void StopSpeedUp();
    Routine SpeedUp();

    int _movesThreshold = 5;
    float _transitDuration = 1;
    AnimationCurve _curve = AnimationCurve::Linear(0, 0, 1, 1);
    float _defaultPitch = 1;
    float _thresholdPitch = 1.2F;

    Ref<AudioSource> _audioSource;
    std::shared_ptr<Requirement::Instance> _movesRequirement;
    RoutineHandle _speedUpRoutine;
    /// Set from the start of a speed-up to its end; a routine that ends within its start call never reads as running.
    bool _isSpeedingUp = false;
    Ref<LimitationsSystem> _limitationsSystem;
    Ref<LevelCompletionSystem> _levelCompletionSystem;
};

}
