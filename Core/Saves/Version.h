#pragma once

#include "Engine/Base/Namespaces.h"

#include <compare>
#include <string>
#include <string_view>

namespace Kestrane::Core::Runtime::inline Saves {

/// "major.minor[.build[.revision]]". An absent number is -1, so 1.2 comes before 1.2.0.
struct Version {
    /// Throws `FormatError`.
    static Version Parse(std::string_view text);

    std::string ToString() const;
    // This clang-tidy takes the zero inside a defaulted comparison for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const Version&) const = default;

    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;
};

}
