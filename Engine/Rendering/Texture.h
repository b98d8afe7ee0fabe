#pragma once

#include "Engine/Rendering/Pixels.h"

namespace Kestrane::Engine {

/// A picture to draw from. One from a file is read only when it is drawn, and let go when it has not been for a while.
class Texture final : public Asset {
public:
    Texture(std::string contentFile, Vector2Int size) : _file(std::move(contentFile)), _size(size) {}
    explicit Texture(Pixels pixels) : _size(pixels.size), _pixels(std::move(pixels)) {}

    Vector2Int Size() const { return _size; }
    /// Empty for one that code made.
    const std::string& File() const { return _file; }
    const Pixels& GetPixels() const { return _pixels; }
    /// The pixels of one that code made, to change in place: the glyphs of a font.
    Pixels& Edit() {
        ++_version;
        return _pixels;
    }
    int Version() const { return _version; }

private:
    std::string _file;
    Vector2Int _size;
    Pixels _pixels;
    int _version = 0;
};

}
