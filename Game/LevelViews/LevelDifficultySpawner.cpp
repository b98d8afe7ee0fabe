/*
 * Loads the prefabs configured for one level difficulty and instantiates them under their parents
 * once the loads have completed. Preload clears earlier results, looks up the matching entry and
 * starts the loads; Spawn runs when the combined process completes, and Dispose lets go of both
 * handles and objects. _levelDifficulty and _handles carry the state from Preload to Spawn.
 */
#include "Game/LevelViews/LevelDifficultySpawner.h"

#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelDifficulty.h"

namespace Kestrane::Game::Runtime::inline LevelViews {

KESTRANE_TYPE(LevelDifficultySpawner);

void LevelDifficultySpawner::PrefabData::Describe(Type<PrefabData>& type) {
    type.Field("_prefab", &PrefabData::prefab).Field("_parent", &PrefabData::parent);
}

void LevelDifficultySpawner::LevelDifficultyData::Describe(Type<LevelDifficultyData>& type) {
    type.Field("_levelDifficulty", &LevelDifficultyData::levelDifficulty)
        .Field("_prefabData", &LevelDifficultyData::prefabDataList);
}

void LevelDifficultySpawner::Describe(Type<LevelDifficultySpawner>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_spawnData", &LevelDifficultySpawner::_spawnData);
}

void LevelDifficultySpawner::InjectDependencies(DependencyContainer& container) {
    _assetManager = container.Resolve<AssetManager>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
    _instantiator = container.Resolve<Instantiator>();
}

ProcessPtr LevelDifficultySpawner::Preload(const std::shared_ptr<LevelDifficulty>& levelDifficulty) {
    Dispose();
    _levelDifficulty = levelDifficulty;
    const LevelDifficultyData* data = FindSpawnData();
    // With no entry for this difficulty there is nothing to load, so the caller gets a completed
    // process instead of null and can wait on it as usual.
    if (!data) {
        return CompletedAsyncProcess::Instance();
    }
    const SceneReferencePtr activeScene = _sceneAssetsDatabase->FindRef(SceneManager::ActiveScene());
    std::vector<ProcessPtr> loads;
    for (const PrefabData& prefabData : data->prefabDataList) {
        AssetHandlePtr<GameObject> handle = _assetManager->LoadAssetAsync(prefabData.prefab, activeScene);
        loads.push_back(handle->LoadProcess());
        // One handle is kept for each prefab, in list order, because Spawn finds the parent of an
        // asset by index. Leaving an entry out here would shift the later assets to the wrong
        // parents.
        _handles.push_back(std::move(handle));
    }
    _loading = ParallelAsyncProcess::Create(loads);
    // Registered after _handles is filled, since Spawn reads that list whenever the callback runs.
    _loading->DoWhenCompleted({this, &LevelDifficultySpawner::Spawn});
    return _loading;
}

void LevelDifficultySpawner::Dispose() {
    _loading = nullptr;
    // The member is emptied before the loop starts, so a repeated call finds nothing to release a
    // second time.
    for (const AssetHandlePtr<GameObject>& handle : std::exchange(_handles, {})) {
        handle->Dispose();
    }
    for (const Ref<GameObject>& spawned : std::exchange(_spawnedObjects, {})) {
        _instantiator->DisposeGameObject(spawned);
    }
}

ProcessPtr LevelDifficultySpawner::PreloadForCurrentLevel(const Ref<LevelDifficultySpawner>& spawner,
                                                          const Ref<ICurrentLevelInfoProvider>& levelInfoProvider) {
    if (!spawner) {
        return CompletedAsyncProcess::Instance();
    }
    return spawner->Preload(levelInfoProvider->CurrentLevel().Difficulty());
}

void LevelDifficultySpawner::DisposeIfAny(const Ref<LevelDifficultySpawner>& spawner) {
    if (spawner) {
        spawner->Dispose();
    }
}

// Takes the first entry whose difficulty equals the stored one by value. A null on either side
// matches nothing. The result points into _spawnData and holds only while that vector is
// unchanged.
const LevelDifficultySpawner::LevelDifficultyData* LevelDifficultySpawner::FindSpawnData() const {
    const auto found = std::ranges::find_if(_spawnData, [this](const LevelDifficultyData& data) {
        return data.levelDifficulty && _levelDifficulty && *data.levelDifficulty == *_levelDifficulty;
    });
    return found == _spawnData.end() ? nullptr : &*found;
}

void LevelDifficultySpawner::Spawn() {
    const LevelDifficultyData* data = FindSpawnData();
    if (!data) {
        return;
    }
    // An asset that is null is skipped without moving the index: if the second of three is null,
    // the first and third still go under their own parents.
    for (std::size_t i = 0; i < _handles.size() && i < data->prefabDataList.size(); ++i) {
        if (const Ref<GameObject> asset = _handles[i]->GetAsset()) {
            _spawnedObjects.push_back(_instantiator->Instantiate(asset, data->prefabDataList[i].parent, false));
        }
    }
}

}
