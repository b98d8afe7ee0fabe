#pragma once

#include "Core/Core.h"
#include "Match3/ExplosionEffect/ExplosionEffectSystem.h"

namespace Kestrane::Match3::Runtime::inline ExplosionEffect {

/// Starts a distortion wave where it is, each time it is enabled.
class ExplosionEffectSpawner final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ExplosionEffectSpawner>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// A wave that never ends would hold one of the system's few places for good.
    void OnAfterDeserialize() override;

private:
    void OnEnable() override;

    ExplosionEffectSystem::EffectSettings _explosionEffectSettings;
    Ref<ExplosionEffectSystem> _explosionEffectSystem;
};

}
