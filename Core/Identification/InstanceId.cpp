/*
 * Registers the type as a behaviour; subclasses decide what the id is.
 */
#include "Core/Identification/InstanceId.h"

namespace Kestrane::Core::Runtime::inline Identification {

void InstanceId::Describe(Type<InstanceId>& type) {
    type.Is<BaseBehaviour>();
}

}
