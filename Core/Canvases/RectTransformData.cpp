/*
 * Captures a rectangle's placement as plain values, blends two such captures, and writes one back
 * to a rectangle. Of and ApplyToTransform must treat each value alike for a round trip to hold.
 */
#include "Core/Canvases/RectTransformData.h"

namespace Kestrane::Core::Runtime::inline Canvases {

RectTransformData RectTransformData::Of(const RectTransform& source) {
    // Joins the anchored x and y with the local z.
    return {Vector3(source.AnchoredPosition(), source.LocalPosition().z),
            source.AnchorMin(),
            source.AnchorMax(),
            source.Pivot(),
            source.GetRect().Size(),
            source.LocalScale(),
            source.LocalRotation()};
}

RectTransformData RectTransformData::Lerp(const RectTransformData& from, const RectTransformData& to, float time) {
    // A quaternion and its negation are the same rotation. Flipping one when the dot product is
    // negative takes the shorter way; without it, halfway between q and -q would be zero, which
    // cannot be normalised.
    const Quaternion nearestTo =
        glm::dot(from.localRotation, to.localRotation) < 0 ? -to.localRotation : to.localRotation;
    return {Math::Lerp(from.anchoredPosition, to.anchoredPosition, time),
            Math::Lerp(from.anchorMin, to.anchorMin, time),
            Math::Lerp(from.anchorMax, to.anchorMax, time),
            Math::Lerp(from.pivot, to.pivot, time),
            Math::Lerp(from.size, to.size, time),
            Math::Lerp(from.localScale, to.localScale, time),
            glm::normalize(Math::Lerp(from.localRotation, nearestTo, time))};
}

void RectTransformData::ApplyToTransform(RectTransform& target) const {
    target.SetLocalScale(localScale);
    target.SetLocalRotation(localRotation);
    // Only z matters here; x and y are set by the anchored position next.
    target.SetLocalPosition({Vector2(target.LocalPosition()), anchoredPosition.z});
    target.SetAnchoredPosition(anchoredPosition);
    target.SetAnchors(anchorMin, anchorMax);
    target.SetPivot(pivot);
    target.SetSize(size);
}

}
