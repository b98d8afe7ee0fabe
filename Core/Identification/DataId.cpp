/*
 * Registers the type as a scriptable object, without fields of its own.
 */
#include "Core/Identification/DataId.h"

namespace Kestrane::Core::Runtime::inline Identification {

void DataId::Describe(Type<DataId>& type) {
    type.Is<BaseScriptableObject>();
}

}
