#pragma once

#include "Core/Core.h"
#include "Game/Haptic/HapticSystem.h"

namespace Kestrane::Engine {
class ParticleSystem;
}

namespace Kestrane::Game::Runtime::inline Haptic {

/// Plays one kind of haptic when a scene event calls it.
class HapticComponentActivator final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<HapticComponentActivator>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void CallHaptic();

private:
    std::shared_ptr<HapticType> _hapticType;
    Ref<HapticSystem> _hapticSystem;
};

/// Plays a haptic pattern when a scene event calls it, or the plain kind where patterns cannot be played.
class PatternHapticComponentActivator final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<PatternHapticComponentActivator>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void CallHaptic();
    void StopAllHaptics();

private:
    std::shared_ptr<TextAsset> _hapticPattern;
    std::shared_ptr<HapticType> _hapticType;
    Ref<HapticSystem> _hapticSystem;
};

/// Plays a haptic as its particle effect begins, after the effect's start delay, and only while it is enabled.
class ParticleHaptic final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ParticleHaptic>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine PlayAfter(float delay);

    std::shared_ptr<HapticType> _hapticType;
    Ref<ParticleSystem> _particleSystem;
    Ref<HapticSystem> _hapticSystem;
    RoutineHandle _pending;
};

}
