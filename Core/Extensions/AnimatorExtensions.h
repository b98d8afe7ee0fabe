#pragma once

#include "Engine/Animation/Animator.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class AnimatorExtensions {
public:
    static bool IsInState(Ref<Animator> animator, const std::string& stateName, int layerIndex = 0);
    /// Looks at once, and then once a frame.
    static Routine WaitState(Ref<Animator> animator, std::string stateName, int layerIndex = 0);
    /// Until it is in any of them.
    static Routine WaitStates(Ref<Animator> animator, std::vector<std::string> stateNames, int layerIndex = 0);
};

}
