#pragma once

#include "Core/Behaviours/SelfDisposingBehaviour.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Once its object has been detached from what carried it, lets the trail fade and then disposes the object.
class TrailRendererController final : public SelfDisposingBehaviour {
private:
    void OnTransformParentChanged() override;

    RoutineHandle _finishing;
};

}
