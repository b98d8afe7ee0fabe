/*
 * Declares the component that loads a level's background as part of scene loading. The scene
 * supplies the container and the prefab factory, injection supplies the services, and both must be
 * in place before Load is called.
 */
#pragma once

#include "Core/Core.h"
#include "Core/ResourceLoading/IAssetHandle.h"
#include "Core/SceneLoading/ISceneLoadable.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {
class AssetManager;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneAssetsDatabase;
}
namespace Kestrane::Game::Runtime::inline Installers {
class LevelBackgroundPrefabsFactory;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Game::Runtime::inline Match3Services {

/// Loads the level's backdrop while the level's scene loads, and places it.
class LevelBackgroundPreloader final : public BaseBehaviour,
                                       public virtual IInjectable,
                                       public virtual IDisposable,
                                       public ISceneLoadable {
public:
    static void Describe(Type<LevelBackgroundPreloader>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;
    ProcessPtr Load() override;

private:
    // First step: fills _templateHandle and returns the process that loads it.
    ProcessPtr LoadTemplate();
    // Second step: relies on the handle from LoadTemplate and uses it up.
    ProcessPtr SpawnBackground();

    Ref<GameObject> _backgroundContainer;
    std::shared_ptr<LevelBackgroundPrefabsFactory> _prefabsFactory;

    Ref<AssetManager> _assetManager;
    std::shared_ptr<Instantiator> _instantiator;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
    Ref<ICurrentLevelInfoProvider> _levelInfoProvider;

    AssetHandlePtr<GameObject> _templateHandle;
    // The placed copy, held from SpawnBackground until Dispose.
    Ref<GameObject> _background;
};

}
