#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline General {

/// Where a build with an on-screen console would open it. This one has none.
class DebugConsole {
public:
    static void Show() {}
};

}
