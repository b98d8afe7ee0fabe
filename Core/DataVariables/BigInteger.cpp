/*
 * Reduces the text of a whole number to one spelling, so that equal numbers have equal text.
 */
#include "Core/DataVariables/BigInteger.h"

#include "Engine/Base/Errors.h"
#include "Engine/Strings/Regex.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

BigInteger BigInteger::Parse(std::string_view text) {
    // `0*` leaves at least one digit to the second group: "-007" gives "-" and "7", and "000"
    // gives "0".
    const std::optional<RegexMatch> match = Regex(R"(^\s*(?:(-)|\+)?0*([0-9]+)\s*$)").Match(text);
    if (!match) {
        throw FormatError("The text '" + std::string(text) + "' is not a whole number.");
    }
    BigInteger number;
    if (match->groups[2] != "0") {
        number._text = match->groups[1] + match->groups[2];
    }
    return number;
}

}
