/*
 * Computes the upright world rectangle that encloses a possibly rotated one.
 */
#include "Engine/Interface/RectMask.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(RectMask);

void RectMask::Describe(Type<RectMask>& type) {
    type.Is<Component>();
}

Rect RectMask::WorldRect() const {
    const std::array<Vector3, 4> corners = GetTransform().As<RectTransform>()->WorldCorners();
    // Starts at a real corner, since starting at the origin would make the bounds include it.
    Bounds bounds{corners[0], {}};
    for (const Vector3& corner : corners) {
        bounds.Encapsulate(corner);
    }
    return Rect::FromCorners(bounds.Min(), bounds.Max());
}

}
