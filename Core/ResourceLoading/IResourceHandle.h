#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/ObjectLifetime/IDisposable.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// Stands for something that is being loaded. Disposing it gives that up; merely dropping it does not.
class IResourceHandle : public virtual IDisposable {
public:
    virtual ProcessPtr LoadProcess() const = 0;
};

using ResourceHandlePtr = std::shared_ptr<IResourceHandle>;

}
