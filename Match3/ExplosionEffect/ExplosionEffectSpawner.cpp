/*
 * Turns each enabling of an object into one wave: the settings are checked once they are loaded,
 * the system is injected, and OnEnable then hands the object's position and settings over.
 */
#include "Match3/ExplosionEffect/ExplosionEffectSpawner.h"

#include <fmt/format.h>

#include <cmath>

namespace Kestrane::Match3::Runtime::inline ExplosionEffect {

KESTRANE_TYPE(ExplosionEffectSpawner);

void ExplosionEffectSpawner::Describe(Type<ExplosionEffectSpawner>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_explosionEffectSettings",
                                                &ExplosionEffectSpawner::_explosionEffectSettings);
}

void ExplosionEffectSpawner::InjectDependencies(DependencyContainer& container) {
    _explosionEffectSystem = container.Resolve<ExplosionEffectSystem>();
}

void ExplosionEffectSpawner::OnAfterDeserialize() {
    // A _baseSpeed of 0 makes the division in Duration give infinity, or NaN when the distance is
    // 0 as well, and both are refused here.
    if (!std::isfinite(_explosionEffectSettings.Duration())) {
        throw ContentError(fmt::format("the wave of '{}' would never end at a _baseSpeed of {}",
                                       GetGameObject()->Name(), _explosionEffectSettings.BaseSpeed()));
    }
}

void ExplosionEffectSpawner::OnEnable() {
    _explosionEffectSystem->CreateExplosion(GetTransform()->Position(), _explosionEffectSettings);
}

}
