#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Popups {

/// Something in a popup that may be busy. Until it is stable the popup takes no input and does not start to hide.
class IPopupDestabilizer {
public:
    virtual ~IPopupDestabilizer() = default;

    virtual bool IsStable() const = 0;

    Event<> Destabilized;
    Event<> Stabilized;
};

}
