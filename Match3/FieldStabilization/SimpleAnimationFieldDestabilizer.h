/*
 * Declares a destabilizer that keeps no state of its own: stability is read from the animation on
 * each call, and the events only tell the system when to look. Both references are filled at run
 * time, the system by injection and the animation in Awake.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimation;
}
namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline FieldStabilization {

/// Keeps the field busy while the simple animation of its object plays.
class SimpleAnimationFieldDestabilizer final : public BaseBehaviour,
                                               public virtual IFieldDestabilizer,
                                               public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

    bool IsStable() const override;
    // Empty because the system's debug text already gives the object's name and the type.
    std::string GetDebugStateDescription() const override { return {}; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    // May be null, which counts as stable.
    Ref<SimpleAnimation> _simpleAnimation;
};

}
