/*
 * Stores the object a reference points to and checks its type on request.
 */
#include "Core/Serialized/SerializedReference.h"

#include "Engine/Base/Log.h"
#include "Engine/Content/Asset.h"

namespace Kestrane::Core::Runtime::inline Serialized {

void BaseSerializedReference::Point(Ref<Object> object) {
    _object = object;
    _asset = object.As<Asset>().Lock();
}

Ref<Object> BaseSerializedReference::Check(const TypeInfo& wanted) const {
    if (!_object) {
        return {};
    }
    if (!wanted.IsInstance(_object.Get())) {
        Log::Error("Invalid reference: object of type " + _object->GetType().Name() + " isn't assignable to " +
                   wanted.Name());
    }
    // A mismatch is only logged; the object is still returned, and the cast in Value() turns it
    // into an empty reference.
    return _object;
}

}
