/*
 * Converts between PNG data and rows of four-byte pixels by way of stb. Whatever channels a file
 * has, decoding asks for four, which the sizes and offsets here rely on. Failures reported by stb
 * become exceptions.
 */
#include "Engine/Rendering/Pixels.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Kestrane::Engine {

// `size` is declared before `bytes` and so is set first, as the count needs. The cast widens the
// product before it can overflow an `int`; the bytes start at zero.
Pixels::Pixels(Vector2Int pixelSize) : size(pixelSize), bytes(static_cast<std::size_t>(size.x) * size.y * 4) {}

Pixels Pixels::DecodePng(std::string_view png) {
    Pixels pixels;
    // Frees stb's buffer on every way out, also when the copy below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &pixels.size.x, &pixels.size.y, nullptr, 4),
        &stbi_image_free);
    if (!data) {
        throw FormatError(std::string("not a picture: ") + stbi_failure_reason());
    }
    pixels.bytes.assign(data.get(), data.get() + static_cast<std::ptrdiff_t>(pixels.size.x) * pixels.size.y * 4);
    return pixels;
}

Vector2Int Pixels::PngSize(std::string_view head) {
    Vector2Int size;
    int channels = 0;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(head.data());
    if (stbi_info_from_memory(bytes, static_cast<int>(head.size()), &size.x, &size.y, &channels) == 0) {
        throw FormatError(std::string("not a picture: ") + stbi_failure_reason());
    }
    return size;
}

std::string Pixels::EncodePng() const {
    std::string png;
    const auto append = [](void* context, void* data, int length) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), length);
    };
    // The rows lie without padding, so the stride is the width times 4.
    if (bytes.empty() || stbi_write_png_to_func(append, &png, size.x, size.y, 4, bytes.data(), size.x * 4) == 0) {
        throw IoError("The picture cannot be encoded.");
    }
    return png;
}

Color Pixels::At(int x, int y) const {
    // In a picture 10 wide, pixel (2, 1) starts at byte 48. `x` must stay below the width, since
    // `at` only checks the end of the whole buffer and 10 would give the next row's first pixel.
    const std::size_t start = (static_cast<std::size_t>(y) * size.x + x) * 4;
    const auto channel = [&](std::size_t index) { return static_cast<float>(bytes.at(start + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}
