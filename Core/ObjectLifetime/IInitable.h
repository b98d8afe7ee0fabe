#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline ObjectLifetime {

/// `Init` comes after everything in the context has been injected, in ascending lifetime order.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
};

}
