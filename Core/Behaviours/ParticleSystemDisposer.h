#pragma once

#include "Core/Behaviours/SelfDisposingBehaviour.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Disposes its object when its particle system has stopped, which the system must be set to report.
class ParticleSystemDisposer final : public SelfDisposingBehaviour {
private:
    void Awake() override;
};

}
