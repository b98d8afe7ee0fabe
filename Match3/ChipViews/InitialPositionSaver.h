#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// Puts its object back where it was authored, whenever it is enabled or disposed.
class InitialPositionSaver final : public BaseBehaviour, public virtual IDisposable {
public:
    void Dispose() override { Restore(); }

private:
    void Awake() override;
    void OnEnable() override { Restore(); }
    void Restore() const;

    Vector3 _initialPosition;
    Vector3 _initialScale;
    Quaternion _initialRotation;
    Ref<Transform> _cachedTransform;
};

}
