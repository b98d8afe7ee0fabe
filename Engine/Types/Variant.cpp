/*
 * Finds the run-time type of what a Variant holds and names it when a cast fails.
 */
#include "Engine/Types/Variant.h"

namespace Kestrane::Engine {

const std::type_info& Variant::HeldType() const {
    const Object* object = _object.Identity().Find();
    // A live object gives its dynamic type; an empty std::any gives void.
    return object ? typeid(*object) : _value.type();
}

void Variant::ThrowInvalidCast(const std::type_info& wanted) const {
    throw InvalidCastError("A value of type " + ShortTypeName(HeldType()) + " is not a " + ShortTypeName(wanted) + ".");
}

}
