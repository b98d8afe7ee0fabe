/*
 * Registers the abstract factory as a scriptable object, with no fields of its own.
 */
#include "Core/Factories/BaseModelFactory.h"

namespace Kestrane::Core::Runtime::inline Factories {

void BaseModelFactory::Describe(Type<BaseModelFactory>& type) {
    type.Is<BaseScriptableObject>();
}

}
