#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// Carries one consumed chip to its goal's view.
class IRequirementProjectile {
public:
    virtual ~IRequirementProjectile() = default;

    /// `finished` is called once, when it lands.
    virtual void Activate(Ref<ChipComponent> chip, const InvocationHandle& impactEndHandle,
                          Ref<Requirement::Instance> requirement, const Action<>& finished) = 0;
};

}
