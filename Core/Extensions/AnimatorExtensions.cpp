/*
 * Compares an animator's current state name with the wanted ones, once or frame by frame.
 */
#include "Core/Extensions/AnimatorExtensions.h"

#include <algorithm>

namespace Kestrane::Core::Runtime::inline Extensions {

bool AnimatorExtensions::IsInState(Ref<Animator> animator, const std::string& stateName, int layerIndex) {
    return animator->CurrentStateName(layerIndex) == stateName;
}

Routine AnimatorExtensions::WaitState(Ref<Animator> animator, std::string stateName, int layerIndex) {
    return WaitStates(animator, {std::move(stateName)}, layerIndex);
}

// The names are taken by value, because the coroutine outlives the call that started it. An empty
// list never matches, so the wait does not end by itself.
Routine AnimatorExtensions::WaitStates(Ref<Animator> animator, std::vector<std::string> stateNames, int layerIndex) {
    while (std::ranges::find(stateNames, animator->CurrentStateName(layerIndex)) == stateNames.end()) {
        co_await NextFrame();
    }
}

}
