#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/ResourceLoading/IAssetHandle.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {
class AssetManager;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneAssetsDatabase;
}

namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
class LevelDifficulty;
}

namespace Kestrane::Game::Runtime::inline LevelViews {

/// Loads and places the decorations of a difficulty, as a popup preloads.
class LevelDifficultySpawner final : public BaseBehaviour, public virtual IInjectable {
public:
    struct PrefabData {
        static void Describe(Type<PrefabData>& type);

        AssetReference<GameObject> prefab;
        Ref<Transform> parent;
    };

    struct LevelDifficultyData {
        static void Describe(Type<LevelDifficultyData>& type);

        std::shared_ptr<LevelDifficulty> levelDifficulty;
        std::vector<PrefabData> prefabDataList;
    };

    static void Describe(Type<LevelDifficultySpawner>& type);

    void InjectDependencies(DependencyContainer& container) override;

    /// Replaces what an earlier preload made.
    ProcessPtr Preload(const std::shared_ptr<LevelDifficulty>& levelDifficulty);
    void Dispose();

    // A popup's spawner is optional: these preload the decorations of the level being played, and let them go,
    // when it has one.
    static ProcessPtr PreloadForCurrentLevel(const Ref<LevelDifficultySpawner>& spawner,
                                             const Ref<ICurrentLevelInfoProvider>& levelInfoProvider);
    static void DisposeIfAny(const Ref<LevelDifficultySpawner>& spawner);

private:
    const LevelDifficultyData* FindSpawnData() const;
    void Spawn();

    std::vector<LevelDifficultyData> _spawnData;

    Ref<AssetManager> _assetManager;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
    std::shared_ptr<Instantiator> _instantiator;

    std::shared_ptr<LevelDifficulty> _levelDifficulty;
    ProcessPtr _loading;
    std::vector<AssetHandlePtr<GameObject>> _handles;
    std::vector<Ref<GameObject>> _spawnedObjects;
};

}
