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
    Ref<GameObject> LockedObj() const { return _lockedObj; }
    Ref<Image> LockedSprite() const { return _lockedSprite; }
    Ref<GameObject> UnlockedObj() const { return _unlockedObj; }
    /// Its children are the star slots, each with its lit star as first child.
    Ref<Transform> StarsParent() const { return _starsParent; }
    Ref<Text> RoomName() const { return _roomName; }

private:
    Ref<GameObject> _lockedObj;
    Ref<Image> _lockedSprite;
    Ref<GameObject> _unlockedObj;
    Ref<Transform> _starsParent;
    Ref<Text> _roomName;
};

}
