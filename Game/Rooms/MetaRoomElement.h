#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Image;
class Text;
}

namespace Kestrane::Game::Runtime::inline Rooms {

/// One card of the rooms carousel: the room's picture, locked or not, its name and its stars.
class MetaRoomElement final : public BaseBehaviour {
public:
    static void Describe(Type<MetaRoomElement>& type);

    Ref<RectTransform> RectTrans() const { return GetGameObject()->GetComponent<RectTransform>(); }
    Ref<GameObject> LockedObj() const { return lockedObj; }
    Ref<Image> LockedSprite() const { return lockedSprite; }
    Ref<GameObject> UnlockedObj() const { return unlockedObj; }
    /// Its children are the star slots, each with its lit star as first child.
    Ref<Transform> StarsParent() const { return starsParent; }
    Ref<Text> RoomName() const { return roomName; }

private:
    Ref<GameObject> lockedObj;
    Ref<Image> lockedSprite;
    Ref<GameObject> unlockedObj;
    Ref<Transform> starsParent;
    Ref<Text> roomName;
};

}
