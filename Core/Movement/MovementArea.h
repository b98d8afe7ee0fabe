#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Movement {

/// Where curved flights may bend to: the box around a rectangle and the world's origin.
class MovementArea final : public BaseBehaviour {
public:
    static void Describe(Type<MovementArea>& type);

    /// The closest point of the area.
    Vector3 FitToMovementArea(Vector3 point) const;

private:
    Ref<RectTransform> _area;
};

}
