/*
 * Loads a room's template, places a copy of it under the room parent and hands the copy's
 * RoomController to RoomLogicController, which starts the goals. Load runs LoadRoom and CreateRoom
 * in that order, since the second builds from the handle that the first leaves in _roomHandle.
 * LevelFromMeta loads the next level's scene through the room manager and then calls CreateRoom
 * alone.
 */
#include "Game/Rooms/GameplayRoomSpawner.h"

#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Game/Rooms/RoomController.h"
#include "Game/Rooms/RoomLogicController.h"
#include "Game/Rooms/RoomManagerNew.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(GameplayRoomSpawner);

void GameplayRoomSpawner::Describe(Type<GameplayRoomSpawner>& type) {
    type.Is<BaseBehaviour, ISceneLoadable, IInjectable, IDisposable>()
        .Field("roomParent", &GameplayRoomSpawner::_roomParent)
        .Method("LevelFromMeta", &GameplayRoomSpawner::LevelFromMeta);
}

void GameplayRoomSpawner::InjectDependencies(DependencyContainer& container) {
    _roomManager = container.Resolve<RoomManagerNew>();
    _roomLogicController = container.Resolve<RoomLogicController>();
    _instantiator = container.Resolve<Instantiator>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
    _assetManager = container.Resolve<AssetManager>();
}

void GameplayRoomSpawner::Dispose() {
    // The member is emptied before the handle is released, so a second call finds null and does
    // nothing. LoadRoom relies on this to drop an earlier template.
    if (const auto handle = std::exchange(_roomHandle, nullptr)) {
        handle->Dispose();
    }
}

ProcessPtr GameplayRoomSpawner::Load() {
    const Ref<GameplayRoomSpawner> self = this;
    // The steps are lambdas so that the room id is read, and the template fetched from its handle,
    // only when each step starts.
    return SequentialAsyncProcess::Create({
        {[self]() -> ProcessPtr { return self->LoadRoom(self->_roomManager->RoomID()); }, 1},
        {[self]() -> ProcessPtr { return self->CreateRoom(); }, 1},
    });
}

ProcessPtr GameplayRoomSpawner::LoadRoom(const std::shared_ptr<RoomId>& room) {
    Dispose();
    _roomHandle = _assetManager->LoadAssetAsync(_roomManager->GetRoomPrefabByRoomID(room),
                                                _sceneAssetsDatabase->FindRef(GetGameObject()->GetScene()));
    return _roomHandle->LoadProcess();
}

ProcessPtr GameplayRoomSpawner::CreateRoom() {
    const Ref<GameObject> original = _roomHandle ? _roomHandle->GetAsset() : nullptr;
    // Covers both a missing handle and a failed load. A completed process is still returned, so
    // the level goes on loading without a room.
    if (!original) {
        Log::Error("The room's template did not load", this);
        return CompletedAsyncProcess::Instance();
    }
    const Ref<Transform> parent = _roomParent->GetTransform();
    _spawnedRoom = _instantiator->Instantiate(original, parent->Position(), parent->Rotation(), parent);
    _roomController = _spawnedRoom->GetComponent<RoomController>();
    // Without the component the copy stays in the scene, but no goals are tied to it.
    if (_roomController) {
        _roomLogicController->InitRoom(_roomController);
    } else {
        Log::Error(fmt::format("The room '{}' has no RoomController", _spawnedRoom->Name()), this);
    }
    return CompletedAsyncProcess::Instance();
}

void GameplayRoomSpawner::LevelFromMeta() {
    const ProcessPtr load = _roomManager->LoadNextLevelScene(_roomManager->LevelIdFromMeta());
    // The chosen id has been read by the call above, so it can be cleared without waiting for the
    // load to finish.
    _roomManager->SetLevelIdFromMeta(-1);
    const Ref<GameplayRoomSpawner> self = this;
    load->DoWhenCompleted([self] {
        // The spawner may be gone by the time the load completes.
        if (self) {
            self->CreateRoom();
        }
    });
}

}
