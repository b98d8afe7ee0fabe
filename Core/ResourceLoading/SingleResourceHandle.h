#pragma once

#include "Core/Invocation/ActionDisposable.h"
#include "Core/ResourceLoading/IResourceHandle.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// One hold on one load. Whoever counts the holds listens to its disposal.
class SingleResourceHandle final : public ActionDisposable, public virtual IResourceHandle {
public:
    explicit SingleResourceHandle(ProcessPtr loadProcess, const Action<ActionDisposable&>& actionOnDispose = {})
        : ActionDisposable(actionOnDispose), _loadProcess(std::move(loadProcess)) {}

    ProcessPtr LoadProcess() const override { return _loadProcess; }

private:
    ProcessPtr _loadProcess;
};

}
