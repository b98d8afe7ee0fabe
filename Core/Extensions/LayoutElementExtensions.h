#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {
class LayoutElement;
}

namespace Kestrane::Core::Runtime::inline Extensions {

class LayoutElementExtensions {
public:
    /// Copies whether it takes part in layout, its priority and all its sizes.
    static void CopyValuesTo(Ref<LayoutElement> origin, Ref<LayoutElement> target);
};

}
