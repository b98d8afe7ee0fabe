/*
 * Registers BaseBehaviour as a kind of Component, without fields of its own.
 */
#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Base {

KESTRANE_TYPE(BaseBehaviour);

void BaseBehaviour::Describe(Type<BaseBehaviour>& type) {
    type.Is<Component>();
}

}
