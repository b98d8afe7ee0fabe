/*
 * Copies the followed rectangle's anchored height, plus the offset, in each LateUpdate and leaves
 * its own x alone.
 */
#include "Core/Behaviours/TransformHeightFollower.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(TransformHeightFollower);

void TransformHeightFollower::Describe(Type<TransformHeightFollower>& type) {
    type.Is<BaseBehaviour>()
        .Field("_followTo", &TransformHeightFollower::_followTo)
        .Field("_offset", &TransformHeightFollower::_offset);
}

void TransformHeightFollower::OnEnable() {
    _thisRect = GetComponent<RectTransform>();
}

void TransformHeightFollower::LateUpdate() {
    // Anchored positions are relative to each rectangle's own anchors, so the two heights are
    // comparable only if those correspond.
    _thisRect->SetAnchoredPosition({_thisRect->AnchoredPosition().x, _followTo->AnchoredPosition().y + _offset});
}

}
