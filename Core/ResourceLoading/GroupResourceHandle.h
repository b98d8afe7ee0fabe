#pragma once

#include "Core/ResourceLoading/IResourceHandle.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// Several handles as one. Null entries are skipped.
class GroupResourceHandle final : public Object, public virtual IResourceHandle {
public:
    explicit GroupResourceHandle(std::vector<ResourceHandlePtr> handles);

    /// Null once it has been disposed.
    ProcessPtr LoadProcess() const override { return _loadProcess; }
    void Dispose() override;

private:
    std::vector<ResourceHandlePtr> _handles;
    ProcessPtr _loadProcess;
};

}
