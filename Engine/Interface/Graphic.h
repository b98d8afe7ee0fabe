#pragma once

#include "Engine/Interface/Layout.h"

namespace Kestrane::Engine {

class CanvasPainter;

/// A component that a canvas draws, at its object's place in the hierarchy.
class ICanvasDrawable {
public:
    virtual ~ICanvasDrawable() = default;

    virtual void Paint(CanvasPainter& painter) = 0;
};

/// Something coloured that fills a rectangle of a canvas.
class Graphic : public Component, public ICanvasDrawable, public ILayoutElement {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether presses stop here rather than reach what is behind. Controls and gestures need no such graphic.
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }
    Ref<RectTransform> GetRectTransform() const { return GetTransform().As<RectTransform>(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Empty for an object without a rectangle.
    Rect LocalRect() const;

private:
    Color _color;
    bool _blocksPointers = false;
};

}
