/*
 * Brings in the current level's background in two steps that run one after the other. LoadTemplate
 * picks the prefab for the level and starts loading it; SpawnBackground places a copy in the
 * container and lets the template go. The handle in _templateHandle is what the first step passes
 * to the second, and Dispose later removes the copy.
 */
#include "Game/Match3Services/LevelBackgroundPreloader.h"

#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Game/Installers/LevelBackgroundPrefabsFactory.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

KESTRANE_TYPE(LevelBackgroundPreloader);

void LevelBackgroundPreloader::Describe(Type<LevelBackgroundPreloader>& type) {
    type.Is<BaseBehaviour, IInjectable, IDisposable, ISceneLoadable>()
        .Field("_backgroundContainer", &LevelBackgroundPreloader::_backgroundContainer)
        .Field("_prefabsFactory", &LevelBackgroundPreloader::_prefabsFactory);
}

void LevelBackgroundPreloader::InjectDependencies(DependencyContainer& container) {
    _assetManager = container.Resolve<AssetManager>();
    _instantiator = container.Resolve<Instantiator>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
    _levelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

ProcessPtr LevelBackgroundPreloader::Load() {
    return SequentialAsyncProcess::Create({{{this, &LevelBackgroundPreloader::LoadTemplate}, 1},
                                           {{this, &LevelBackgroundPreloader::SpawnBackground}, 1}});
}

ProcessPtr LevelBackgroundPreloader::LoadTemplate() {
    const AssetReference<GameObject>& prefab =
        Required(_prefabsFactory).GetPrefab(_levelInfoProvider->CurrentLevelReference());
    // The load is tied to the assets reference of the scene this object is in.
    _templateHandle = _assetManager->LoadAssetAsync(prefab, _sceneAssetsDatabase->FindRef(GetGameObject()->GetScene()));
    return _templateHandle->LoadProcess();
}

ProcessPtr LevelBackgroundPreloader::SpawnBackground() {
    // Emptied here, so the member holds a handle only between the two steps.
    const AssetHandlePtr<GameObject> handle = std::exchange(_templateHandle, nullptr);
    _background = _instantiator->Instantiate(Required(handle).GetAsset(), _backgroundContainer);
    _background->GetTransform()->SetLocalScale({1, 1, 1});
    // Comes after Instantiate, which needs the asset the handle gives.
    handle->Dispose();
    // The step has done its work by now and has no process to wait for.
    return nullptr;
}

void LevelBackgroundPreloader::Dispose() {
    // Clearing the member keeps a second call from passing on the same object again.
    _instantiator->DisposeGameObject(std::exchange(_background, {}));
}

}
