#pragma once

#include "Engine/Rendering/DrawList.h"

namespace Kestrane::Engine {

/// Walks a canvas and has each drawable on it paint, faded, tinted, shrunk and clipped by what is above it.
class CanvasPainter {
public:
    CanvasPainter(DrawList& list, const Brush& brush, float pixelsPerWorldUnit)
        : _list(list), _brush(brush), _pixelsPerWorldUnit(pixelsPerWorldUnit) {}

    void PaintTree(const Transform& transform);

    DrawList& List() const { return _list; }
    const Brush& GetBrush() const { return _brush; }
    /// Use this rather than the transform's own matrix: it has the look of a pressed control in it.
    Matrix4 ToWorld(const Transform& transform) const;
    float PixelsPerWorldUnit() const { return _pixelsPerWorldUnit; }
    void ClipTo(Rect world);

private:
    /// Takes on what an object's groups, masks and controls do to it and to all under it.
    void Enter(const GameObject& object);

    DrawList& _list;
    Brush _brush;
    float _pixelsPerWorldUnit;
    std::optional<Matrix4> _look;
};

}
