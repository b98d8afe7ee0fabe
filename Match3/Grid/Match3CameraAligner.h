#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Camera;
}

namespace Kestrane::Match3::Runtime::inline Grid {

/// Moves the board's camera so that this element of the interface lies on a chosen point of the world.
class Match3CameraAligner final : public BaseBehaviour, public virtual IDisposable {
public:
    /// With the camera's new position.
    Event<Vector3> UpdateCameraPosition;

    void SetOffset(Vector3 offset);
    void Dispose() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(Ref<Transform> /*element*/) { Align(); }
    void AlignBeforeDrawing();
    void Align();

    Vector3 _offset;
    Ref<Camera> _camera;
};

}
