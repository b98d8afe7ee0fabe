#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Canvases {

/// A snapshot of a piece of the interface, for tweening between layouts.
struct RectTransformData {
    static RectTransformData Of(const RectTransform& source);
    static RectTransformData Lerp(const RectTransformData& from, const RectTransformData& to, float time);

    void ApplyToTransform(RectTransform& target) const;

    Vector3 anchoredPosition;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 size;
    Vector3 localScale;
    Quaternion localRotation;
};

}
