#include "Game/Rooms/MetaRoomElement.h"

#include "Engine/Interface/Image.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(MetaRoomElement);

void MetaRoomElement::Describe(Type<MetaRoomElement>& type) {
    type.Is<BaseBehaviour>()
        .Field("lockedObj", &MetaRoomElement::lockedObj)
        .Field("lockedSprite", &MetaRoomElement::lockedSprite)
        .Field("unlockedObj", &MetaRoomElement::unlockedObj)
        .Field("starsParent", &MetaRoomElement::starsParent)
        .Field("roomName", &MetaRoomElement::roomName);
}

}
