#include "Engine/Rendering/Sprite.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentFiles.h"

#include <map>

namespace Kestrane::Engine {
namespace {

struct AtlasPages {
    std::map<std::string, std::shared_ptr<Texture>> byFile;
};

std::shared_ptr<Asset> ImportSprite(const std::string& path) {
    const std::optional<ContentValue> entry = ContentDocument::Open("Art/Sprites.json").Root().Find(path);
    if (!entry) {
        return nullptr;
    }
    const auto file = (*entry)["page"].As<std::string>();
    std::shared_ptr<Texture>& page = Services::Get<AtlasPages>().byFile[file];
    if (!page) {
        if (!ContentFiles::Find(file)) {
            (*entry)["page"].Fail("there is no file '" + file + "'");
        }
        page = std::make_shared<Texture>(file, (*entry)["pageSize"].As<Vector2Int>());
    }
    return std::make_shared<Sprite>(page, (*entry)["rect"].As<Rect>(), (*entry)["pivot"].As<Vector2>(),
                                    Sprite::DefaultPixelsPerUnit, (*entry)["border"].As<Vector4>());
}

[[maybe_unused]] const bool IsSpriteImporterRegistered = Assets::RegisterImporter("Art/", &ImportSprite);

}

KESTRANE_TYPE(Texture, Asset);
KESTRANE_TYPE(Sprite, Asset);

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
