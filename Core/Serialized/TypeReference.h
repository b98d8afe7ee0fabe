#pragma once

#include "Engine/Types/Type.h"

namespace Kestrane::Core::Runtime::inline Serialized {

/// Marks a `TypeReference` field that may name an abstract type.
struct AllowAbstractTypesAttribute {};

/// The part of a type reference that does not depend on the base type.
class DrawableTypeReference {
public:
    /// The type's name with its namespace.
    static std::string Serialize(const TypeInfo& type);

    /// Null until it has been deserialized, and when the name is empty or unknown.
    const TypeInfo* GetType() const { return _type; }

    /// A bare name must be a known type; in `{"_serializedType": name}` an unknown one just leaves the reference empty.
    void Read(const ContentValue& content);
    void OnAfterDeserialize();

protected:
    DrawableTypeReference() = default;
    explicit DrawableTypeReference(const TypeInfo& type) : _serializedType(Serialize(type)) {}

private:
    std::string _serializedType;
    const TypeInfo* _type = nullptr;
};

/// Names `T` or a type derived from it.
template <class T>
class TypeReference : public DrawableTypeReference {
public:
    TypeReference() = default;
    TypeReference(const TypeInfo& type, bool /*areAbstractTypesAllowed*/) : DrawableTypeReference(type) {}

    static bool IsValidType(const TypeInfo& type, bool areAbstractTypesAllowed) {
        return (areAbstractTypesAllowed || type.CanCreate()) && type.IsAssignableTo(TypeOf<T>());
    }
};

}
