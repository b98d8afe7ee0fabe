/*
 * Gives an asset its name, id and printable form, and describes `TextAsset` to the type system as
 * an `Asset` with one field.
 */
#include "Engine/Content/Asset.h"

#include "Engine/Types/Type.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(TextAsset);

void Asset::Describe(Type<Asset>& /*type*/) {}

void Asset::SetIdentity(std::string name, std::string id) {
    _name = std::move(name);
    _id = std::move(id);
}

std::string Asset::ToString() const {
    return _name + " (" + GetType().Name() + ")";
}

void TextAsset::Describe(Type<TextAsset>& type) {
    type.Is<Asset>().Field("_text", &TextAsset::_text);
}

}
