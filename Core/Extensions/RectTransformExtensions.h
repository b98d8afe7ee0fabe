/*
 * Puts both anchors of a rect transform on one point, the middle.
 */
#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class RectTransformExtensions {
public:
    static void SetAnchorsToCenter(Ref<RectTransform> self) { self->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F}); }
};

}
