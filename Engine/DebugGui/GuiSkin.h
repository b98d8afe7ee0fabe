#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Engine {

/// How one kind of debug control looks. Sizes are in pixels; 0 leaves a size to the backend.
struct GuiStyle {
    int fontSize = 0;
    float fixedHeight = 0;
    bool isRichText = false;
};

/// The styles that the cheat panel hands its drawers. A drawer may change a copy.
class GuiSkin {
public:
    GuiStyle label;
    GuiStyle button;
    GuiStyle toggle;
    GuiStyle textField;
    GuiStyle textArea;
};

}
