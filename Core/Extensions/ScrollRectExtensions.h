#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {
class ScrollRect;
}

namespace Kestrane::Core::Runtime::inline Extensions {

class ScrollRectExtensions {
public:
    /// Scrolls sideways to a point of the content, after bringing the layout up to date.
    static void SnapTo(Ref<ScrollRect> self, Vector2 target);
};

}
