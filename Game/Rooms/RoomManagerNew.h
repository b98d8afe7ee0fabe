#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Core/SceneLoading/ISceneLoadable.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/ILevelLoader.h"
#include "Match3/Levels/ILevelSelection.h"
#include "Match3/Levels/LevelPack.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class ILevelPackSelector;
class LevelSystem;
}

namespace Kestrane::Game::Runtime::inline Rooms {

class RoomData;
class RoomId;

using RoomLevelMap = KeyValueList<LevelReference, std::shared_ptr<RoomId>>;
using RoomDataMap = KeyValueList<std::shared_ptr<RoomId>, std::shared_ptr<RoomData>>;

/// Decides which level is played: the pack, the index within it, and so the room that the level restores. The index
/// is the game's one notion of the current level, and it lives in memory only.
class RoomManagerNew final : public BaseBehaviour,
                             public ICurrentLevelInfoProvider,
                             public ILevelLoader,
                             public ILevelSelection,
                             public ISceneLoadable,
                             public ISynchronizable,
                             public virtual IInjectable,
                             public virtual IInitable,
                             public virtual IDisposable {
public:
    static constexpr const char* LevelAmountDoneKey = "LevelAmountDone";

    static void Describe(Type<RoomManagerNew>& type);

    void InjectDependencies(DependencyContainer& container) override;
    // Nothing to set up or let go: the choice lives in memory until the run ends.
    void Init() override {}
    void Dispose() override {}
    /// Over the pack's name and the index; no save group holds the manager, so the choice is made afresh each run.
    void Sync(State& state) override;

    std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const override { return _currentLevelInfo; }
    LevelReference CurrentLevelReference() const override { return _cachedCurrentLevelReference; }

    int SelectedLevelIndex() const override { return _selectedLevelIndex; }
    /// Stores it without checks.
    void SetSelectedLevelIndex(int index) { _selectedLevelIndex = index; }
    const std::string& SelectedLevelPackName() const { return _selectedLevelPackName; }

    /// The rooms screen's choice for the next preload; -1 for none.
    int LevelIdFromMeta() const { return _levelIdFromMeta; }
    void SetLevelIdFromMeta(int index) { _levelIdFromMeta = index; }
    /// The level last won, whose picture the rooms screen shows.
    int WinLevelId() const { return _winLevelId; }

    /// Resolves the selection and loads its level, unless it is the level already loaded. Fails if the level could
    /// not be loaded, and then no level is current.
    ProcessPtr PreloadLevelAsset() override;
    /// The preload, for the scene that holds the manager; a level that could not be loaded does not hold that scene up.
    ProcessPtr Load() override;
    ProcessPtr LoadLevelScene() { return LoadLevelScene(LoadingSystem::LoadingScreenType::Match3); }
    /// Nothing to load, and at once complete, before a level has been prepared. If the level's scene fails to load,
    /// the rooms are loaded in its place, since the scene it replaced is gone.
    ProcessPtr LoadLevelScene(LoadingSystem::LoadingScreenType screenType) override;
    ProcessPtr LoadNextLevelScene() override;
    ProcessPtr LoadNextLevelScene(int index);
    /// After a win: selects the next level, back to the first after the last, and unlocks it.
    void NextLevelIndex() override;

    /// The room of the selected level. Throws `ArgumentOutOfRangeError` for an index without one.
    std::shared_ptr<RoomId> RoomID() const;
    /// Throws `ArgumentOutOfRangeError` for a room without data.
    const AssetReference<GameObject>& GetRoomPrefabByRoomID(const std::shared_ptr<RoomId>& room) const;
    /// Loads the level at that index of the selected pack, with no bounds check and nothing disposed.
    ProcessPtr CreateLevelInfoFromMeta(int index);

private:
    /// The pack of that name; throws `InvalidOperationError` if there is none.
    std::shared_ptr<LevelPack> FindPack(const std::string& name) const;
    std::shared_ptr<LevelPack> ResolvePack();
    ProcessPtr LoadLevelAndInfo(const std::shared_ptr<LevelPack>& pack);
    ProcessPtr CreateLevelInfo(const LevelReference& level, const std::shared_ptr<Level>& asset,
                               const std::shared_ptr<LevelPack>& pack);
    /// Fails, having left no level current.
    ProcessPtr ForgetUnloadedLevel(const LevelReference& level);

    std::shared_ptr<SceneReference> _match3SceneRef;
    std::shared_ptr<SceneReference> _metaSceneRef;
    std::shared_ptr<LevelsPackContainer> _levelPackContainer;
    RoomLevelMap _roomLevelMap;
    RoomDataMap _roomDataMap;
    std::vector<std::shared_ptr<RoomId>> _rooms;

    Ref<LevelSystem> _levelSystem;
    Ref<LoadingSystem> _loadingSystem;
    Ref<ILevelPackSelector> _levelPackSelector;

    std::string _selectedLevelPackName;
    int _selectedLevelIndex = -1;
    LevelReference _cachedCurrentLevelReference;
    int _levelIdFromMeta = -1;
    /// Makes the next preload load even the level that is already current.
    bool _fromMeta = false;
    int _winLevelId = 0;
    std::shared_ptr<CurrentLevelInfo> _currentLevelInfo;
};

}
