#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/ResourceLoading/IAssetHandle.h"
#include "Core/SceneLoading/ISceneLoadable.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {
class AssetManager;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneAssetsDatabase;
}

namespace Kestrane::Game::Runtime::inline Rooms {

class RoomController;
class RoomId;
class RoomLogicController;
class RoomManagerNew;

/// Loads the selected level's room while the level's scene loads, and places it beside the board.
class GameplayRoomSpawner final : public BaseBehaviour,
                                  public ISceneLoadable,
                                  public virtual IInjectable,
                                  public virtual IDisposable {
public:
    static void Describe(Type<GameplayRoomSpawner>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// Gives the room's template back with the scene, so that nothing holds it once the level is over.
    void Dispose() override;

    ProcessPtr Load() override;
    ProcessPtr LoadRoom(const std::shared_ptr<RoomId>& room);
    ProcessPtr CreateRoom();
    /// Plays the level that the rooms screen chose, and places its room anew when it has loaded.
    void LevelFromMeta();

    Ref<GameObject> SpawnedRoom() const { return _spawnedRoom; }

private:
    Ref<GameObject> _roomParent;

    AssetHandlePtr<GameObject> _roomHandle;
    Ref<GameObject> _spawnedRoom;
    Ref<RoomController> _roomController;

    Ref<RoomManagerNew> _roomManager;
    Ref<RoomLogicController> _roomLogicController;
    std::shared_ptr<Instantiator> _instantiator;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
    Ref<AssetManager> _assetManager;
};

}
