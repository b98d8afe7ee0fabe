#pragma once

#include "Core/Behaviours/SelfDisposingBehaviour.h"

namespace Kestrane::Engine {
class TrailRenderer;
}

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Once its object has been detached from what carried it, lets the trail fade and then disposes the object.
class TrailRendererController final : public SelfDisposingBehaviour {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnTransformParentChanged() override;
    Routine Finish();

    Ref<TrailRenderer> _trailRenderer;
    RoutineHandle _finishing;
};

}
