#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>
#include <string_view>

namespace Kestrane::Core::Runtime::inline DataVariables {

/// A whole number of any length, as far as a data variable needs one: it is read, compared and written.
class BigInteger {
public:
    /// Decimal digits with an optional sign, and white space around them. Throws `FormatError`.
    static BigInteger Parse(std::string_view text);

    const std::string& ToString() const { return _text; }
    bool operator==(const BigInteger&) const = default;

private:
    /// Each number has one spelling here: no plus, no leading zeros, no negative zero.
    std::string _text = "0";
};

}
