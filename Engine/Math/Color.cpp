/*
 * Reads the hex digits as one 32-bit number, red in the highest byte, and splits that into
 * channels.
 */
#include "Engine/Math/Color.h"

#include <charconv>
#include <cstdint>

namespace Kestrane::Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Without alpha the colour is opaque: "#FF8000" becomes FF8000FF.
        value = (value << 8U) | 0xFFU;
    }
    const auto channel = [value](unsigned shift) { return static_cast<float>((value >> shift) & 0xFFU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}
