#pragma once

#include "Core/Invocation/IDeferredInvocationHandle.h"

namespace Kestrane::Core::Runtime::inline Invocation {

/// Counts the uses of one start, beginning with the starter's.
class DeferredInvocationHandle final : public Object, public virtual IDeferredInvocationHandle {
public:
    bool IsLocked() const { return _usageCounter > 0; }

    InvocationHandle Lock() override;
    void Unlock() override;
    void Dispose() override { Unlock(); }

private:
    int _usageCounter = 1;
};

}
