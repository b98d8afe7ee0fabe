#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {

/// The surface that the game is shown on, in pixels from its lower left corner. It has a size without a window too.
class Screen {
public:
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// Never less than one pixel each way.
    static Vector2Int Size();
    /// What no notch or rounded corner covers: on a desktop, all of it.
    static Rect SafeArea() { return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())}; }
    static float Dpi();

    // For the host.
    static void SetSize(Vector2Int size);
    static void SetDpi(float dpi);
};

}
