/*
 * Copies objects field by field and redirects references from originals to their clones. All
 * clones of a tree should be added before fields are copied, because a reference to an original
 * that is not yet in the map keeps pointing at it.
 */
#include "Engine/Types/CloneMap.h"

#include "Engine/Content/Asset.h"

#include <algorithm>

namespace Kestrane::Engine {

void CloneMap::Add(const Object& original, Object& clone) {
    _clones.emplace_back(original.Identity(), &clone);
}

Object* CloneMap::Find(ObjectId original) const {
    const auto found = std::ranges::find(_clones, original, &std::pair<ObjectId, Object*>::first);
    return found == _clones.end() ? nullptr : found->second;
}

void CloneMap::CopyFields(void* to, const void* from, const TypeInfo& type) const {
    // Both objects have one layout, so a field lies equally far into each.
    for (const BoundField& field : type.BindFields(to)) {
        if (field.info->isSerialized) {
            // A field 24 bytes into `to` is read 24 bytes into `from`.
            const std::ptrdiff_t offset = static_cast<std::byte*>(field.address) - static_cast<std::byte*>(to);
            field.info->operations->copy(field.address, static_cast<const std::byte*>(from) + offset, *this);
        }
    }
}

void CloneMap::CopyFields(Object& to, Object& from) const {
    // Runs first so that the original can bring its serialized fields up to date.
    from.OnBeforeSerialize();
    // The cast to `void*` gives the start of the whole object, whatever base the reference names.
    CopyFields(dynamic_cast<void*>(&to), dynamic_cast<void*>(&from), from.GetType());
}

// The copy is not entered in the map, so references to the original are not redirected to it.
std::shared_ptr<Object> CloneMap::CopyShared(Object* original) const {
    if (!original || Cast<Asset>(original)) {
        return Shared(original);
    }
    std::shared_ptr<Object> clone = original->GetType().Create();
    CopyFields(*clone, *original);
    clone->OnAfterDeserialize();
    return clone;
}

}
