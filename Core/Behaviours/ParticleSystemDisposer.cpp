#include "Core/Behaviours/ParticleSystemDisposer.h"

#include "Engine/Particles/ParticleSystem.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(ParticleSystemDisposer, SelfDisposingBehaviour);

void ParticleSystemDisposer::Awake() {
    const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
    if (!particles) {
        return;
    }
    // A system that switches off or destroys its own object when it stops would end it behind its context's back.
    if (particles->GetStopAction() != ParticleSystem::StopAction::None) {
        Log::Error("The particle system of " + Name() +
                       " must only call back when it stops: set its stop action to None, so that "
                       "ParticleSystemDisposer can dispose the object.",
                   this);
    }
    particles->Stopped += {this, [this] { DisposeOwnObject(); }};
}

}
