#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Hands the small steps of an animated root over to the object that it stands for, and cancels them in the
/// compensator.
class RootMotionController final : public BaseBehaviour {
public:
    static void Describe(Type<RootMotionController>& type);

    Ref<Transform> IsometryObject() const { return _isometryObject; }
    void SetIsometryObject(Ref<Transform> isometryObject) { _isometryObject = isometryObject; }

private:
    void LateUpdate() override;

    Ref<Transform> _isometryObject;
    Ref<Transform> _compensator;
    /// Compared with the squared distance. A longer step is a jump, which is only cancelled.
    float _maxAllowedDelta = 0.01F;
    bool _logRouteOffset = false;
};

}
