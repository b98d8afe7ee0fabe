/*
 * Compares and hashes data assets by their id, falling back on object identity and the base hash
 * where the id is empty.
 */
#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline Base {

void BaseScriptableObject::Describe(Type<BaseScriptableObject>& type) {
    type.Is<Asset>();
}

bool BaseScriptableObject::Equals(const Object& other) const {
    // The exact type match makes the cast valid; the typed overload leaves the type unchecked.
    return typeid(*this) == typeid(other) && Equals(static_cast<const BaseScriptableObject&>(other));
}

bool BaseScriptableObject::Equals(const BaseScriptableObject& other) const {
    return this == &other || (!GUID().empty() && GUID() == other.GUID());
}

std::size_t BaseScriptableObject::GetHashCode() const {
    // Follows the same id as Equals, so that equal assets land in the same hash bucket.
    return GUID().empty() ? Asset::GetHashCode() : std::hash<std::string>{}(GUID());
}

}
