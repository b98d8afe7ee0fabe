/*
 * Moves a gesture's pointers to another target by cancelling them while that target has exclusive
 * input.
 */
#include "Core/Extensions/GestureExtensions.h"

#include "Engine/Input/Gesture.h"
#include "Engine/Input/Input.h"

namespace Kestrane::Core::Runtime::inline Extensions {

void GestureExtensions::TryCancelGesture(Ref<Gesture> gesture, Ref<Transform> exclusive) {
    // The call ends by clearing the exclusive targets, which would also wipe those set by someone
    // else.
    if (Input::HasExclusiveTargets()) {
        return;
    }
    // Copied first, so that cancelling cannot alter the list during the loop.
    const std::vector<int> pointers = gesture->ActivePointers();
    Input::SetExclusiveTargets({exclusive});
    for (const int pointer : pointers) {
        Input::CancelPointer(pointer, true);
    }
    Input::ClearExclusiveTargets();
}

}
