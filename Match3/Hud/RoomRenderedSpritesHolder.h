#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Sprite;
}
namespace Kestrane::Core::Runtime::inline Localization {
class LocalizationKey;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Each room's picture and name, by level index.
class RoomRenderedSpritesHolder final : public BaseScriptableObject {
public:
    static void Describe(Type<RoomRenderedSpritesHolder>& type);

    int SpriteCount() const { return static_cast<int>(_roomSprites.size()); }
    // For an index without an entry, these log an error and give nothing.
    std::shared_ptr<Sprite> GetSprite(int id) const;
    std::string GetName(int id) const;
    /// The name in each language; none where no key is listed, and the name as written stays.
    std::shared_ptr<LocalizationKey> GetNameKey(int id) const;

private:
    bool CheckId(int id, std::size_t count) const;

    std::vector<std::shared_ptr<Sprite>> _roomSprites;
    std::vector<std::string> _roomName;
    std::vector<std::shared_ptr<LocalizationKey>> _roomNameKeys;
};

}
