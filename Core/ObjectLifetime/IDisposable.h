#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline ObjectLifetime {

/// Has something to give up. A context disposes its objects in descending lifetime order; a destructor never does.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}
