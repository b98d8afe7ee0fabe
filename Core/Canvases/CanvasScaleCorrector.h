#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Canvases {

/// Cancels the scale of the canvas above it, so that its subtree keeps its size.
class CanvasScaleCorrector final : public BaseBehaviour {
private:
    void Awake() override { Update(); }
    void Update() override;

    Ref<Transform> _canvasTransform;
    std::optional<Vector3> _canvasScale;
};

}
