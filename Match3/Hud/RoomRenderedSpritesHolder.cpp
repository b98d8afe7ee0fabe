/*
 * Looks up a room's picture, name and localization key in three lists that share one index.
 * Pictures and names go through CheckId, while a missing key is an ordinary case and gives null
 * without a log entry.
 */
#include "Match3/Hud/RoomRenderedSpritesHolder.h"

#include "Core/Localization/LocalizationKey.h"
#include "Engine/Rendering/Sprite.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(RoomRenderedSpritesHolder);

void RoomRenderedSpritesHolder::Describe(Type<RoomRenderedSpritesHolder>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_roomSprites", &RoomRenderedSpritesHolder::_roomSprites)
        .Field("_roomName", &RoomRenderedSpritesHolder::_roomName)
        .Field("_roomNameKeys", &RoomRenderedSpritesHolder::_roomNameKeys);
}

std::shared_ptr<Sprite> RoomRenderedSpritesHolder::GetSprite(int id) const {
    return CheckId(id, _roomSprites.size()) ? _roomSprites[id] : nullptr;
}

std::string RoomRenderedSpritesHolder::GetName(int id) const {
    // The shorter list sets the limit: with 5 pictures and 3 names, or 3 pictures and 5 names,
    // index 3 is refused.
    return CheckId(id, std::min(_roomSprites.size(), _roomName.size())) ? _roomName[id] : std::string();
}

std::shared_ptr<LocalizationKey> RoomRenderedSpritesHolder::GetNameKey(int id) const {
    return id >= 0 && id < std::ssize(_roomNameKeys) ? _roomNameKeys[id] : nullptr;
}

bool RoomRenderedSpritesHolder::CheckId(int id, std::size_t count) const {
    // The test for a negative id is needed, because cmp_less rightly counts -1 as less than any
    // size.
    const bool isListed = id >= 0 && std::cmp_less(id, count);
    if (!isListed) {
        Log::Error("incorrect id", this);
    }
    return isListed;
}

}
