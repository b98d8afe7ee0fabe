#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {

enum class CanvasScaleMode {
    /// The canvas is never smaller than the reference, on either axis.
    Expand,
    MatchWidthOrHeight,
};

/// Lets a root canvas be laid out for one resolution, whatever the screen's.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    /// 0 keeps the reference's width and 1 its height. `Expand` ignores it.
    void SetMatchWidthOrHeight(float match) { _match = match; }
    float ScaleFor(Vector2 screenSize) const;

private:
    CanvasScaleMode _mode = CanvasScaleMode::Expand;
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0;
};

}
