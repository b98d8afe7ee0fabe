/*
 * Sets the transform's rotation to the turn that takes (0, -1) onto the gravity's offset, so
 * gravity pointing that way means no rotation.
 */
#include "Match3/Gravity/GravityOrientator.h"

namespace Kestrane::Match3::Runtime::inline Gravity {

KESTRANE_TYPE(GravityOrientator, BaseGravityViewSelector);

Quaternion GravityOrientator::RotationFor(Direction gravity) {
    const Vector2Int offset = DirectionExtensions::GetOffset(gravity);
    return Math::FromToRotation({0, -1}, Vector2(offset));
}

void GravityOrientator::UpdateView(Direction gravity) {
    GetTransform()->SetRotation(RotationFor(gravity));
}

}
