#pragma once

#include "Engine/Types/TypeInfo.h"

namespace Kestrane::Engine {

/// Which copy stands for which original in one cloning, so that references inside the copied tree stay inside it.
class CloneMap {
public:
    void Add(const Object& original, Object& clone);

    /// The clone of the target if it was copied, else the target itself.
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const {
        Object* clone = Find(original.Identity());
        return clone ? Ref<T>(Cast<T>(clone)) : original;
    }

    /// Copies the serialized fields between two objects of exactly `type`.
    void CopyFields(void* to, const void* from, const TypeInfo& type) const;
    void CopyFields(Object& to, Object& from) const;
    /// An asset is shared; any other object is copied with its serialized fields.
    std::shared_ptr<Object> CopyShared(Object* original) const;

private:
    Object* Find(ObjectId original) const;

    std::vector<std::pair<ObjectId, Object*>> _clones;
};

}
