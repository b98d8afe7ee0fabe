#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {

/// What is under it is seen, and pressed, only inside its rectangle's upright bounds.
class RectMask final : public Component {
public:
    static void Describe(Type<RectMask>& type);

    Rect WorldRect() const;
};

}
