/*
 * Registers `TransformLookupId` as a kind of `BaseScriptableObject`, with no fields of its own.
 */
#include "Core/TransformLookup/TransformLookupId.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {

KESTRANE_TYPE(TransformLookupId, BaseScriptableObject);

}
