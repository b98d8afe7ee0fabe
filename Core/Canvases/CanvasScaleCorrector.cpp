/*
 * Looks up the canvas once and sets the inverse of its local scale on this object whenever that
 * scale changes, so 0.5 is answered with 2.
 */
#include "Core/Canvases/CanvasScaleCorrector.h"

#include "Engine/Interface/Canvas.h"

namespace Kestrane::Core::Runtime::inline Canvases {

KESTRANE_TYPE(CanvasScaleCorrector, BaseBehaviour);

void CanvasScaleCorrector::Update() {
    if (!_canvasTransform) {
        _canvasTransform = GetComponentInParent<Canvas>()->GetTransform();
    }
    const Vector3 canvasScale = _canvasTransform->LocalScale();
    if (_canvasScale && Math::Approximately(*_canvasScale, canvasScale)) {
        return;
    }
    _canvasScale = canvasScale;
    Vector3 scale = GetTransform()->LocalScale();
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // An axis scaled to zero has no inverse and keeps its former value.
        if (canvasScale[axis] != 0) {
            scale[axis] = 1 / canvasScale[axis];
        }
    }
    GetTransform()->SetLocalScale(scale);
}

}
