#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {

/// A picture in memory: four bytes a pixel with straight alpha, the top row first.
struct Pixels {
    Pixels() = default;
    /// Transparent.
    explicit Pixels(Vector2Int pixelSize);

    /// Throws `FormatError` if the bytes are no PNG.
    static Pixels DecodePng(std::string_view png);
    /// The size of a PNG from its first `PngHeadSize` bytes, without decoding it. Throws `FormatError` if they are no
    /// PNG's.
    static Vector2Int PngSize(std::string_view head);
    static constexpr std::size_t PngHeadSize = 33;
    std::string EncodePng() const;

    std::uint8_t* Row(int y) { return bytes.data() + static_cast<std::ptrdiff_t>(y) * size.x * 4; }
    Color At(int x, int y) const;

    Vector2Int size;
    std::vector<std::uint8_t> bytes;
};

}
