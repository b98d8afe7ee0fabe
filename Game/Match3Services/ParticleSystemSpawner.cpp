/*
 * Creates a copy of the effect object at this object's position on each SpawnPS call. It keeps no
 * reference to the copy, and needs the injected instantiator before the first call.
 */
#include "Game/Match3Services/ParticleSystemSpawner.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

KESTRANE_TYPE(ParticleSystemSpawner);

void ParticleSystemSpawner::Describe(Type<ParticleSystemSpawner>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_particleSystem", &ParticleSystemSpawner::_particleSystem)
        .Method("SpawnPS", &ParticleSystemSpawner::SpawnPS);
}

void ParticleSystemSpawner::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void ParticleSystemSpawner::SpawnPS() {
    _instantiator->Instantiate(_particleSystem, GetTransform()->Position());
}

}
