#pragma once

#include "Engine/Types/Type.h"

namespace Kestrane::Core::Runtime::inline Serialized {

struct RegionInfo {
    int lcid = 0;
    /// Its two-letter code.
    std::string_view name;
    std::string_view englishName;
    std::string_view isoCurrencySymbol;
};

/// A country that content names by a culture's numeric identifier.
class SerializedRegionInfo {
public:
    static void Describe(Type<SerializedRegionInfo>& type);

    SerializedRegionInfo() = default;
    explicit SerializedRegionInfo(int lcid) : _lcid(lcid) {}

    /// Throws `ArgumentError` for an identifier that names no known culture.
    const RegionInfo& Info() const;

private:
    int _lcid = 0;
};

}
