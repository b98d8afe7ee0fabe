/*
 * Tests two integer rectangles for overlap: their spans must overlap on both axes, and the strict
 * comparisons rule out shared edges.
 */
#pragma once

#include "Engine/Math/Rect.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class RectIntExtensions {
public:
    /// Merely touching does not count.
    static bool Intersects(const RectInt& a, const RectInt& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

}
