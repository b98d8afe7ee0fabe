#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline ObjectLifetime {

/// A lower order is initialised earlier and disposed later. An object without one has order 0.
class IObjectLifetimeOrderProvider {
public:
    virtual ~IObjectLifetimeOrderProvider() = default;
    virtual int Order() const = 0;
};

}
