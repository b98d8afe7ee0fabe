#pragma once

#include "Core/Core.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

/// Sets off a particle effect where it stands, when an animation or a control asks.
class ParticleSystemSpawner final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ParticleSystemSpawner>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void SpawnPS();

private:
    Ref<GameObject> _particleSystem;
    std::shared_ptr<Instantiator> _instantiator;
};

}
