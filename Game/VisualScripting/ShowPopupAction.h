#pragma once

#include "Core/Popups/ShowPopupTriggers.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Opens a popup when the scene calls `Action`, and preloads the popup's scene with its own.
class ShowPopupAction : public BaseShowPopupTrigger {
public:
    static void Describe(Type<ShowPopupAction>& type);

    virtual void Action() { ShowPopup(); }
};

}
