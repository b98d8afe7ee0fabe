#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Base {

/// Base of the data assets. They compare and hash by asset id, so an asset means the same however it was reached.
/// One that code made without an id equals only itself.
class BaseScriptableObject : public Asset {
public:
    static void Describe(Type<BaseScriptableObject>& type);

    const std::string& GUID() const { return Id(); }

    /// The same id and the same type.
    bool Equals(const Object& other) const override;
    /// The same id.
    virtual bool Equals(const BaseScriptableObject& other) const;
    std::size_t GetHashCode() const override;

    bool operator==(const BaseScriptableObject& other) const { return Equals(other); }
};

}
