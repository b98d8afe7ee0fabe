#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// A component that may claim the fresh clone it is part of: the instantiator then leaves activating it to the
/// claimant.
class IManualObjectActivityHandler {
public:
    virtual ~IManualObjectActivityHandler() = default;
    virtual bool IsHandled(Ref<GameObject> gameObject) = 0;
};

}
