/*
 * Registers the room id and room data types, the latter with its level reference and its template
 * reference.
 */
#include "Game/Rooms/RoomData.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(RoomId);

void RoomId::Describe(Type<RoomId>& type) {
    type.Is<DataId>();
}

KESTRANE_TYPE(RoomData);

void RoomData::Describe(Type<RoomData>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_levelReference", &RoomData::_levelReference)
        .Field("_roomPrefabRef", &RoomData::_roomPrefabRef);
}

}
