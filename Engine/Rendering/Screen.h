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

    /// The game is laid out for a phone held upright. A window wider than 3:4 shows it in the centred column of its
    /// full height and three quarters of that in width, and nothing beside it; a narrower one shows it whole. In the
    /// window's pixels from its lower left corner.
    static RectInt ColumnOf(Vector2Int window);
    /// Where the screen lies in the window that shows it, and that window's size.
    static RectInt Column();
    static Vector2Int WindowSize();

    // For the host.
    /// The screen becomes the column of a window of that size.
    static void SetWindowSize(Vector2Int window);
    /// The screen is the whole window, of that size.
    static void SetSize(Vector2Int size);
    static void SetDpi(float dpi);
};

}
