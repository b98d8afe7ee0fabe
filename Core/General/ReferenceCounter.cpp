/*
 * Counts a handle in when it is acquired and out through its disposing event, and calls back when
 * the count falls to zero.
 */
#include "Core/General/ReferenceCounter.h"

namespace Kestrane::Core::Runtime::inline General {

void ReferenceCounter::Aquire(ActionDisposable& handle) {
    handle.Disposing += {this, &ReferenceCounter::Release};
    ++_refCounter;
}

void ReferenceCounter::Release(ActionDisposable& /*handle*/) {
    if (--_refCounter == 0) {
        _releaseCallback();
    }
}

}
