/*
 * Ties the card's parts to their registered names, which are separate strings and do not change
 * when a member is renamed; the getters only hand these parts out.
 */
#include "Game/Rooms/MetaRoomElement.h"

#include "Engine/Interface/Image.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(MetaRoomElement);

void MetaRoomElement::Describe(Type<MetaRoomElement>& type) {
    type.Is<BaseBehaviour>()
        .Field("lockedObj", &MetaRoomElement::_lockedObj)
        .Field("lockedSprite", &MetaRoomElement::_lockedSprite)
        .Field("unlockedObj", &MetaRoomElement::_unlockedObj)
        .Field("starsParent", &MetaRoomElement::_starsParent)
        .Field("roomName", &MetaRoomElement::_roomName);
}

}
