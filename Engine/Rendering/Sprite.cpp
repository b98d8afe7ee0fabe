#include "Engine/Rendering/Sprite.h"

#include "Engine/Base/Services.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentFiles.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace Kestrane::Engine {
struct AtlasPages {
    std::optional<std::int64_t> generation;
    std::map<std::string, std::shared_ptr<Texture>> byFile;
};

namespace {

/// The pages that the sprites read from the index are on, shared by them all. A page's size is the index's word, so it
/// is read again with the index once the content tree has changed; the sprites made before keep their own pages.

std::shared_ptr<Asset> ImportSprite(const std::string& path) {
    const std::optional<ContentValue> entry = ContentDocument::Open(std::string(Sprite::Index)).Root().Find(path);
    if (!entry) {
        return nullptr;
    }
    auto& pages = Services::Get<AtlasPages>();
    if (const std::int64_t generation = ContentFiles::Generation(); pages.generation != generation) {
        pages.byFile.clear();
        pages.generation = generation;
    }
    const auto file = (*entry)["page"].As<std::string>();
    std::shared_ptr<Texture>& page = pages.byFile[file];
    if (!page) {
        if (!ContentFiles::Find(file)) {
            (*entry)["page"].Fail("there is no file '" + file + "'");
        }
        // Only the head of the picture, which holds its size: the pixels are read when the page is first drawn.
        try {
            page = std::make_shared<Texture>(file, Pixels::PngSize(ContentFiles::Read(file, Pixels::PngHeadSize)));
        } catch (const Error& error) {
            (*entry)["page"].Fail(fmt::format("'{}': {}", file, error.what()));
        }
    }
    // Texture coordinates come from the index's size and the picture is drawn at its own, so the two must agree, and
    // a rectangle that leaves the page would be drawn from nothing.
    const Vector2Int size = page->Size();
    if ((*entry)["pageSize"].As<Vector2Int>() != size) {
        (*entry)["pageSize"].Fail(fmt::format("the page '{}' is {}x{}", file, size.x, size.y));
    }
    const auto rect = (*entry)["rect"].As<Rect>();
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 || rect.Max().x > static_cast<float>(size.x) ||
        rect.Max().y > static_cast<float>(size.y)) {
        (*entry)["rect"].Fail(fmt::format("[{}, {}, {}, {}] is not inside its page '{}' of {}x{}", rect.x, rect.y,
                                          rect.width, rect.height, file, size.x, size.y));
    }
    return std::make_shared<Sprite>(page, rect, (*entry)["pivot"].As<Vector2>(), Sprite::DefaultPixelsPerUnit,
                                    (*entry)["border"].As<Vector4>());
}

[[maybe_unused]] const bool IsSpriteImporterRegistered = Assets::RegisterImporter("Art/", &ImportSprite);

}

KESTRANE_TYPE(Texture, Asset);
KESTRANE_TYPE(Sprite, Asset);

void Sprite::ReadAside(std::shared_ptr<AtlasPages>& aside, const Action<>& read) {
    if (!aside) {
        aside = std::make_shared<AtlasPages>();
    }
    Services::RunWith(aside, read);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect textureRect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _texture(std::move(texture)),
      _textureRect(textureRect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border) {}

Rect Sprite::Uv() const {
    const Vector2 size = _texture->Size();
    return {_textureRect.x / size.x, _textureRect.Max().y / size.y, _textureRect.width / size.x,
            -_textureRect.height / size.y};
}

}
