#pragma once

#include "Engine/Base/Services.h"

namespace Kestrane::Engine {

/// What a device interface's `CreateDefault` returns. The desktop form is a service under its own type too, so that a
/// test can watch and steer it with `Services::Get<DesktopHaptics>()` while the game sees only `IHaptics`.
template <class Desktop>
std::shared_ptr<Desktop> DesktopForm() {
    return {std::shared_ptr<void>(), &Services::Get<Desktop>()};
}

}
