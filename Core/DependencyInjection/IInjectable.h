#pragma once

#include "Core/DependencyInjection/DependencyContainer.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// Takes its collaborators from its context's container, before it is initialised and before it wakes.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectDependencies(DependencyContainer& container) = 0;
};

}
