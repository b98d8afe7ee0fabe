/*
 * Moves the camera so that this element, which follows the camera with its canvas, lands on the
 * stored offset. Setting an offset, a move of the element and the first layout after enabling lead
 * to the same alignment, which ends by raising the camera's new position.
 */
#include "Match3/Grid/Match3CameraAligner.h"

#include "Core/Notifiers/PositionChangeNotifier.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"

namespace Kestrane::Match3::Runtime::inline Grid {

KESTRANE_TYPE(Match3CameraAligner, BaseBehaviour, IDisposable);

void Match3CameraAligner::Awake() {
    // Without a canvas above it there is no camera, and aligning does nothing.
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) {
        _camera = canvas->WorldCamera();
    }
}

void Match3CameraAligner::OnEnable() {
    GetComponent<UIPositionChangeNotifier>()->PositionChanged += {this, &Match3CameraAligner::OnMoved};
    Application::On(FramePhase::Layout) += {this, &Match3CameraAligner::AlignBeforeDrawing};
}

void Match3CameraAligner::OnDisable() {
    GetComponent<UIPositionChangeNotifier>()->PositionChanged -= {this, &Match3CameraAligner::OnMoved};
    Application::On(FramePhase::Layout) -= {this, &Match3CameraAligner::AlignBeforeDrawing};
}

void Match3CameraAligner::SetOffset(Vector3 offset) {
    _offset = offset;
    Align();
}

void Match3CameraAligner::Dispose() {
    _offset = {};
    if (_camera) {
        _camera->GetTransform()->SetPosition({});
    }
}

void Match3CameraAligner::AlignBeforeDrawing() {
    // Removes itself, so it runs once for each enabling.
    Application::On(FramePhase::Layout) -= {this, &Match3CameraAligner::AlignBeforeDrawing};
    Align();
}

void Match3CameraAligner::Align() {
    if (!_camera) {
        return;
    }
    // The canvas follows the camera only when it is laid out, and a stale position would move the camera twice.
    Canvas::ForceUpdateCanvases();
    // With the camera at x 2, the element at 5 and the offset 1, the camera goes to -2. The
    // element moves by the same -4 and lies on 1.
    const Vector3 position = _camera->GetTransform()->Position() - GetTransform()->Position() + _offset;
    _camera->GetTransform()->SetPosition(position);
    Canvas::ForceUpdateCanvases();
    UpdateCameraPosition.Raise(position);
}

}
