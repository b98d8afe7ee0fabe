#pragma once

#include "Engine/Types/Type.h"

namespace Kestrane::Core::Runtime::inline Serialized {

/// The part of a serialized reference that does not depend on the interface.
class BaseSerializedReference {
public:
    void CopyFrom(const BaseSerializedReference& other, const CloneMap& clones) { Point(clones.Remap(other._object)); }

protected:
    void Point(Ref<Object> object);
    /// The object, if it is alive; an error is logged if it is not of the wanted type.
    Ref<Object> Check(const TypeInfo& wanted) const;

private:
    Ref<Object> _object;
    /// An asset stays loaded only while someone owns it.
    std::shared_ptr<Object> _asset;
};

/// An object that content names, seen through the interface `T`. It is written like a `Ref`.
template <class T>
class SerializedReference : public BaseSerializedReference {
public:
    SerializedReference() = default;
    explicit SerializedReference(Ref<Object> object) { Point(object); }

    /// Empty when the object is missing or destroyed, or is not a `T`.
    Ref<T> Value() const {
        if (_value.IsEmpty()) {
            _value = Check(TypeOf<T>()).template As<T>();
        }
        return _value;
    }

    void Read(const ContentValue& content) { *this = SerializedReference(content.ReadReference(TypeOf<T>())); }
    void OnAfterDeserialize() { _value = {}; }

private:
    mutable Ref<T> _value;
};

}
