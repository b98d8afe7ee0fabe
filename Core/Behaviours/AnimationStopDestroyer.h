#pragma once

#include "Core/Behaviours/SelfDisposingBehaviour.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Disposes its object once no clip under it that plays only once is still playing.
class AnimationStopDestroyer final : public SelfDisposingBehaviour {
private:
    void OnEnable() override;
    void Start() override;
    Routine WaitForClips();

    bool _isStarted = false;
};

}
