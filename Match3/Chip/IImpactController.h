#pragma once

#include "Core/Invocation/IDeferredInvocationHandle.h"

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactPriority;
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Chip {

class ChipComponent;

/// Plays a chip's impact. A chip holds one controller for each priority value, and asks the highest first.
class IImpactController {
public:
    virtual ~IImpactController() = default;

    virtual std::shared_ptr<ImpactPriority> GetPriority() const = 0;
    virtual void Cancel() = 0;
    /// Locking the handle delays the impact's end; setting `isModal` keeps the impact from the remaining controllers.
    virtual void OnImpact(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& impactType,
                          const InvocationHandle& impactEndHandle, bool& isModal) = 0;
    /// The chip is being disposed.
    virtual void ForceDestroy() = 0;
};

}
