/*
 * Keeps a type as text and resolves it to a TypeInfo through the type table once deserialization
 * is done.
 */
#include "Core/Serialized/TypeReference.h"

namespace Kestrane::Core::Runtime::inline Serialized {

std::string DrawableTypeReference::Serialize(const TypeInfo& type) {
    return type.Namespace().empty() ? type.Name() : type.Namespace() + "." + type.Name();
}

void DrawableTypeReference::Read(const ContentValue& content) {
    if (content.IsObject()) {
        _serializedType = content["_serializedType"].AsText();
    } else {
        const auto* type = content.As<const TypeInfo*>();
        // A null type is stored as an empty name.
        _serializedType = type ? Serialize(*type) : "";
    }
}

void DrawableTypeReference::OnAfterDeserialize() {
    // The table knows types by their short names, so leading namespaces are dropped until one is found.
    const std::string name = _serializedType.substr(0, _serializedType.find(','));
    _type = TypeTable::Find(name);
    for (std::size_t dot = name.find('.'); !_type && dot != std::string::npos; dot = name.find('.', dot + 1)) {
        const TypeInfo* candidate = TypeTable::Find(name.substr(dot + 1));
        // "A.B.C" is tried as "A.B.C", "B.C" and "C". A shorter match counts only if its full name
        // equals the whole text, so a C from another namespace is turned down.
        _type = candidate && Serialize(*candidate) == name ? candidate : nullptr;
    }
}

}
