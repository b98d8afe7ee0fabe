/*
 * Throws the error for a container changed during a walk.
 */
#include "Core/Containers/CheckedIterator.h"

namespace Kestrane::Core::Runtime::inline Containers {

void ThrowCollectionModified() {
    throw InvalidOperationError("The collection was changed while it was being walked.");
}

}
