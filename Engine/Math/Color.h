/*
 * Holds a colour as four plain floats with arithmetic channel by channel, and reads one from
 * content text, with an empty optional for text of another form.
 */
#pragma once

#include "Engine/Base/Namespaces.h"

#include <optional>
#include <string_view>

namespace Kestrane::Engine {

/// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1. Content writes "#RRGGBB" or "#RRGGBBAA".
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // The member defaults are opaque white.
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    // The operators treat alpha like the other channels and do not clamp: White() + White() holds
    // 2 in all four, so limit the result where the range matters.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}
