#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Camera;
class LineRenderer;
struct Pointer;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Chain {

/// The live line of a drag: a point pinned on each selected chip, and a last one that follows the finger.
class ChainLineController final : public Component {
public:
    static void Describe(Type<ChainLineController>& type);

    /// Also gives the line and the chip's shadow the colour.
    void AddChainPoint(Ref<CellComponent> cell, Color lineColor);
    /// The live point always stays.
    void RemovePreLastChainPoint();
    void ClearChainLineRender();
    /// Moves the live point towards a point of the screen.
    void FollowPointer(Vector2 screenPosition);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerUpdated(const Pointer& pointer);
    Vector3 RelativeToLine(Vector3 world) const;

    Ref<GameObject> _linePrefab;
    /// How far the live point may be from the last pinned one.
    float _maxChainLength = 2;

    Ref<LineRenderer> _chainLineRenderer;
    Ref<Camera> _mainCamera;
    Vector3 _inputPointerPosition;
};

}
