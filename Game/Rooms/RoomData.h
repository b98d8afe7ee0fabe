#pragma once

#include "Core/Core.h"
#include "Core/Identification/DataId.h"
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Game::Runtime::inline Rooms {

/// Names one room of the house. Rooms are told apart as assets.
class RoomId final : public DataId {
public:
    static void Describe(Type<RoomId>& type);
};

/// Where a room's template is.
class RoomData final : public BaseScriptableObject {
public:
    static void Describe(Type<RoomData>& type);

    const AssetReference<GameObject>& RoomPrefabRef() const { return _roomPrefabRef; }

private:
    /// For the designers' own bookkeeping; the game finds a level's room by its index.
    LevelReference _levelReference;
    AssetReference<GameObject> _roomPrefabRef;
};

}
