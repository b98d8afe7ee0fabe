#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Engine {

/// How one kind of debug control looks. Sizes are in pixels; 0 leaves a size to the backend.
struct GuiStyle {
    int fontSize = 0;
    float fixedHeight = 0;
    bool isRichText = false;
    /// Between a control's edge and its text, on all four sides.
    float padding = 0;
};

/// The styles that the cheat panel hands its drawers. A drawer may change a copy.
class GuiSkin {
public:
    GuiStyle label;
    GuiStyle button;
    GuiStyle toggle;
    GuiStyle textField;
    GuiStyle textArea;
    /// The width of a vertical scroll bar and of its thumb, and the height of a horizontal one.
    float scrollbarSize = 0;
    /// Between a window's edge and its content; below 0 leaves it to the backend.
    float windowPadding = -1;
};

}
