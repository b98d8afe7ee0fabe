/*
 * Counts operations as they start and finish, and calls back when the count falls to zero.
 */
#include "Core/General/SimultaneousProcessesInstruction.h"

namespace Kestrane::Core::Runtime::inline General {

void SimultaneousProcessesInstruction::SimultaneousCall(const Action<const Action<>&>& callback) {
    // Counted before the call, since work that finishes at once reports back from inside it.
    ++_counter;
    callback({Shared(this), &SimultaneousProcessesInstruction::Callback});
}

void SimultaneousProcessesInstruction::Callback() {
    if (--_counter == 0) {
        _completionCallback();
    }
}

}
