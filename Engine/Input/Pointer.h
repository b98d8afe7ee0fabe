#pragma once

#include "Engine/Scene/Transform.h"

namespace Kestrane::Engine {

/// A finger on the screen, or the mouse while its button is held. Positions are pixels from the lower left.
struct Pointer {
    /// No other press of this run has it.
    int id = 0;
    Vector2 position;
    Vector2 previousPosition;
    Vector2 pressPosition;
    /// What it was pressed on, if anything.
    Ref<Transform> target;

    float Travel() const { return glm::distance(position, pressPosition); }
};

}
