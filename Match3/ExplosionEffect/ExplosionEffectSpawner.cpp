#include "Match3/ExplosionEffect/ExplosionEffectSpawner.h"

namespace Kestrane::Match3::Runtime::inline ExplosionEffect {

KESTRANE_TYPE(ExplosionEffectSpawner);

void ExplosionEffectSpawner::Describe(Type<ExplosionEffectSpawner>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_explosionEffectSettings",
                                                &ExplosionEffectSpawner::_explosionEffectSettings);
}

void ExplosionEffectSpawner::InjectDependencies(DependencyContainer& container) {
    _explosionEffectSystem = container.Resolve<ExplosionEffectSystem>();
}

void ExplosionEffectSpawner::OnEnable() {
    _explosionEffectSystem->CreateExplosion(GetTransform()->Position(), _explosionEffectSettings);
}

}
