#pragma once

#include "Core/Behaviours/SelfDisposingBehaviour.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Disposes its object when the finish notifier beside it reports that its skeletons have stopped.
class DestroyerBySkeletonAnimationsFinish final : public SelfDisposingBehaviour {
private:
    void Start() override;
};

}
