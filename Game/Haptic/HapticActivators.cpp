/*
 * Three scene components turn events into calls on the shared HapticSystem, which each resolves at
 * injection and which decides whether anything is played. Two of them wait to be called by name
 * from the scene, while the particle one acts on its own: enabling it starts a delayed routine and
 * disabling it stops that routine. Injection has to come before these calls, as they use the
 * resolved references directly.
 */
#include "Game/Haptic/HapticActivators.h"

#include "Engine/Particles/ParticleSystem.h"

namespace Kestrane::Game::Runtime::inline Haptic {

KESTRANE_TYPE(HapticComponentActivator);

void HapticComponentActivator::Describe(Type<HapticComponentActivator>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_hapticType", &HapticComponentActivator::_hapticType)
        .Method("CallHaptic", &HapticComponentActivator::CallHaptic);
}

void HapticComponentActivator::InjectDependencies(DependencyContainer& container) {
    _hapticSystem = container.Resolve<HapticSystem>();
}

void HapticComponentActivator::CallHaptic() {
    _hapticSystem->CallHaptic(_hapticType);
}

KESTRANE_TYPE(PatternHapticComponentActivator);

void PatternHapticComponentActivator::Describe(Type<PatternHapticComponentActivator>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_hapticPattern", &PatternHapticComponentActivator::_hapticPattern)
        .Field("_hapticType", &PatternHapticComponentActivator::_hapticType)
        .Method("CallHaptic", &PatternHapticComponentActivator::CallHaptic)
        .Method("StopAllHaptics", &PatternHapticComponentActivator::StopAllHaptics);
}

void PatternHapticComponentActivator::InjectDependencies(DependencyContainer& container) {
    _hapticSystem = container.Resolve<HapticSystem>();
}

void PatternHapticComponentActivator::CallHaptic() {
    _hapticSystem->CallPatternHaptic(_hapticPattern, _hapticType);
}

// Stops every haptic of the device, not just the pattern this component started.
void PatternHapticComponentActivator::StopAllHaptics() {
    _hapticSystem->StopAllHaptics();
}

KESTRANE_TYPE(ParticleHaptic);

void ParticleHaptic::Describe(Type<ParticleHaptic>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_hapticType", &ParticleHaptic::_hapticType);
}

void ParticleHaptic::InjectDependencies(DependencyContainer& container) {
    _hapticSystem = container.Resolve<HapticSystem>();
    _particleSystem = GetComponent<ParticleSystem>();
}

void ParticleHaptic::OnEnable() {
    // The delay is read afresh at each enabling. With a start delay of 0.5 s and a disabling after
    // 0.2 s, the routine is stopped and nothing is played.
    _pending = StartRoutine(PlayAfter(_particleSystem->StartDelay()));
}

void ParticleHaptic::OnDisable() {
    _pending.Stop();
    _pending = {};
}

Routine ParticleHaptic::PlayAfter(float delay) {
    co_await WaitForSeconds(delay);
    _hapticSystem->CallHaptic(_hapticType);
}

}
