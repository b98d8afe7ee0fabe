/*
 * Formats numbers by working on their decimal digits as text. A letter style is first turned into
 * a picture by PictureOfStyle; WriteByPicture then picks the section, and NumberPicture rounds the
 * digits and writes them. Rounding comes before the check for zero, so a value that rounds to zero
 * is shown as zero. Empty styles, hexadecimal, NaN and infinities are handled before any picture
 * is used.
 */
#include "Engine/Strings/Format.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Kestrane::Engine {
namespace {

/// A number as decimal digits. Rounding these, not the binary value, makes 2.675 round up as a reader expects.
struct DecimalDigits {
    bool isNegative = false;
    /// Without leading zeros.
    std::string whole;
    std::string fraction;

    template <class T>
    static DecimalDigits Of(T value) {
        // Fixed notation can be long: the largest double has 309 whole digits.
        std::array<char, 400> buffer{};
        char* end = nullptr;
        if constexpr (std::integral<T>) {
            end = std::to_chars(buffer.begin(), buffer.end(), value).ptr;
        } else {
            end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
        }
        const bool isNegative = buffer[0] == '-';
        // Cutting the sign from the text avoids negating the value, which would overflow for the
        // smallest long long.
        const std::string text(buffer.data() + (isNegative ? 1 : 0), end);
        const std::size_t point = text.find('.');
        DecimalDigits digits{isNegative, text.substr(0, point),
                             point == std::string::npos ? "" : text.substr(point + 1)};
        digits.DropLeadingZeros();
        return digits;
    }

    bool IsZero() const { return whole.empty() && fraction.find_first_not_of('0') == std::string::npos; }

    // For "0" the search finds nothing and the erase removes everything, so a number below 1 has
    // an empty whole part.
    void DropLeadingZeros() { whole.erase(0, whole.find_first_not_of('0')); }

    void MultiplyByHundred() {
        // 0.075 has the fraction "075"; padded to "07500", it gives up "07" to the whole part and
        // leaves "500", which is 7.5.
        fraction += "00";
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
        DropLeadingZeros();
    }

    void Round(std::size_t decimals) {
        const bool roundsUp = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        if (roundsUp) {
            // The extra leading zero gives the carry a place to go. Rounding 9.96 to one decimal
            // makes "099"; its last digit that is not 9 goes up and the rest become 0, giving
            // "100", which splits into 10 and 0.
            std::string all = "0" + whole + fraction;
            const std::size_t last = all.find_last_not_of('9');
            ++all[last];
            std::fill(all.begin() + static_cast<std::ptrdiff_t>(last) + 1, all.end(), '0');
            whole = all.substr(0, all.size() - decimals);
            fraction = all.substr(all.size() - decimals);
            DropLeadingZeros();
        }
    }
};

/// One section of a picture such as "x#,##0.0#%".
struct NumberPicture {
    explicit NumberPicture(std::string_view section) {
        // Digits run from the first to the last placeholder. A section without any becomes all
        // prefix and prints as plain text.
        const std::size_t first = std::min(section.find_first_of("0#"), section.size());
        // A point just before the first placeholder, as in ".00", belongs to the number and not to
        // the prefix.
        const std::size_t start = first > 0 && first < section.size() && section[first - 1] == '.' ? first - 1 : first;
        const std::size_t end = first == section.size() ? first : section.find_last_of("0#") + 1;
        const std::string_view places = section.substr(start, end - start);
        const std::size_t point = std::min(places.find('.'), places.size());

        prefix = Strings::Replace(section.substr(0, start), "\\", "");
        suffix = Strings::Replace(section.substr(end), "\\", "");
        hasDigits = !places.empty();
        isPercent = Strings::Contains(section, "%");
        isGrouped = Strings::Contains(places.substr(0, point), ",");
        minWhole = std::ranges::count(places.substr(0, point), '0');
        minDecimals = std::ranges::count(places.substr(point), '0');
        maxDecimals = minDecimals + std::ranges::count(places.substr(point), '#');
    }

    DecimalDigits Rounded(DecimalDigits digits) const {
        // Scaling comes before rounding: 0.1234 in "0.0%" becomes 12.34 and then 12.3.
        if (isPercent) {
            digits.MultiplyByHundred();
        }
        digits.Round(maxDecimals);
        return digits;
    }

    /// The magnitude of digits that are already rounded.
    std::string Write(DecimalDigits digits) const {
        // Taking the smaller of the two keeps the unsigned subtraction from wrapping when there
        // are already enough digits.
        digits.whole.insert(0, minWhole - std::min(minWhole, digits.whole.size()), '0');
        // Goes from right to left, so positions still to come do not shift: "1234567" becomes
        // "1234,567", then "1,234,567". The signed size lets short numbers skip the loop.
        for (auto position = std::ssize(digits.whole) - 3; isGrouped && position > 0; position -= 3) {
            digits.whole.insert(position, ",");
        }
        // Drops optional trailing zeros: in "0.0##", 1.500 becomes 1.5 and 2.000 becomes 2.0. If
        // all are zeros, npos + 1 wraps to 0 and the minimum decides.
        digits.fraction.resize(std::max(minDecimals, digits.fraction.find_last_not_of('0') + 1));
        const std::string number = digits.whole + (digits.fraction.empty() ? "" : "." + digits.fraction);
        return prefix + (hasDigits ? number : "") + suffix;
    }

    std::string prefix;
    std::string suffix;
    bool hasDigits = false;
    bool isPercent = false;
    bool isGrouped = false;
    std::size_t minWhole = 0;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
};

std::string WriteByPicture(const DecimalDigits& exact, std::string_view style) {
    const std::vector<std::string> sections = Strings::Split(style, ';');
    const auto hasSection = [&](std::size_t index) { return index < sections.size() && !sections[index].empty(); };

    // A negative section supplies its own sign: -5 in "0;(0)" gives "(5)". If that section is
    // empty, the first is used with a minus in front.
    const bool usesNegativeSection = exact.isNegative && hasSection(1);
    const NumberPicture picture(sections[usesNegativeSection ? 1 : 0]);
    const DecimalDigits digits = picture.Rounded(exact);
    // -0.4 in the picture "0" rounds to zero and is written "0", without a minus.
    if (digits.IsZero()) {
        const NumberPicture zeroPicture(sections[sections.size() > 2 ? 2 : 0]);
        return zeroPicture.Write(zeroPicture.Rounded({}));
    }
    return (digits.isNegative && !usesNegativeSection ? "-" : "") + picture.Write(digits);
}

/// The picture that a letter style stands for; any other style is a picture already.
std::string PictureOfStyle(std::string_view style) {
    constexpr int MaxDigits = 99;
    // The style must not be empty here; callers deal with that first. A lone letter means two
    // decimals for F, N and P, so "F" becomes "0.00", while "D3" becomes "000".
    const std::optional<int> count = style.size() == 1 ? 2 : TryParse<int>(style.substr(1));
    if (!count || *count < 0 || *count > MaxDigits) {
        return std::string(style);
    }
    const std::string zeros(*count, '0');
    switch (std::toupper(static_cast<unsigned char>(style[0]))) {
        case 'F': return *count > 0 ? "0." + zeros : "0";
        case 'N': return *count > 0 ? "#,0." + zeros : "#,0";
        case 'P': return *count > 0 ? "0." + zeros + "%" : "0%";
        case 'D': return style.size() == 1 || *count == 0 ? "0" : zeros;
        default: return std::string(style);
    }
}

template <class T>
std::string FormatReal(T value, std::string_view style) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (style.empty()) {
        // Negative zero also equals 0, so it loses its sign here.
        return value == 0 ? "0" : Strings::Replace(fmt::format("{}", value), "e", "E");
    }
    return WriteByPicture(DecimalDigits::Of(value), PictureOfStyle(style));
}

}

std::string FormatNumber(long long value, std::string_view style) {
    if (style.empty()) {
        return std::to_string(value);
    }
    if (style[0] == 'X' || style[0] == 'x') {
        // 255 in "X4" gives "00FF". A width that is not a positive number falls through to the
        // picture path.
        if (const auto width = style.size() == 1 ? 1 : TryParse<int>(style.substr(1)); width && *width > 0) {
            return style[0] == 'X' ? fmt::format("{:0{}X}", value, *width) : fmt::format("{:0{}x}", value, *width);
        }
    }
    return WriteByPicture(DecimalDigits::Of(value), PictureOfStyle(style));
}

std::string FormatNumber(float value, std::string_view style) {
    return FormatReal(value, style);
}

std::string FormatNumber(double value, std::string_view style) {
    return FormatReal(value, style);
}

}
