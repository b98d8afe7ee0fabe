/*
 * Binds the services that the whole run shares, from asset and scene loading to saves and debug
 * properties. Some are objects held in fields, some are components named by type, and some are
 * created here. The save conversion system comes last and is built from the save manager and the
 * converters factory, so the factory has to exist before it.
 */
#include "Game/Installers/ProjectInstaller.h"

#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/Debug/DebugPropertiesSystem.h"
#include "Core/DependencyInjection/ContextId.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/LoadingScreens/LoadingScreenLockHelper.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/Saves/SaveConversionSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Saves/SaveManager.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Utils/PlatformUtils.h"
#include "Game/Installers/ConvertersFactory.h"

namespace Kestrane::Game::Runtime::inline Installers {

KESTRANE_TYPE(ProjectInstaller);

void ProjectInstaller::Describe(Type<ProjectInstaller>& type) {
    type.Is<DependencyInstaller>()
        .Field("_saveManager", &ProjectInstaller::_saveManager)
        .Field("_sceneAssetsDatabase", &ProjectInstaller::_sceneAssetsDatabase);
}

void ProjectInstaller::InstallBindings(Context& context) {
    context.BindInstance(std::make_shared<ContextId>(ContextName));
    // The installer's own transform, bound under the id that Instantiator defines for a default
    // parent.
    context.BindInstance<Transform>(GetTransform(), Instantiator::DefaultParentId);
    const auto serializer = std::make_shared<JsonNodeSerializer>();
    // One serializer under two types, so a request for the class and one for the interface reach
    // the same object.
    context.BindInstance(serializer);
    context.BindInstance<INodeSerializer>(serializer);
    context.BindSceneComponent<AssetManager>();
    context.BindSceneComponent<LoadingPrioritySystem>();
    context.BindSceneComponent<LoadingSystem>();
    context.BindSceneComponent<LoadingPresenter>();
    // Alive before any load, so that a scene's start can keep its screen up until it is ready to be seen.
    context.BindSceneComponent<LoadingScreenLockHelper>();
    context.BindSceneComponent<LowMemoryNotificationSystem>();
    context.BindInstance(_saveManager);
    context.BindSceneComponent<SaveGroup>();
    context.BindSceneComponent<PlatformUtils>();
    context.BindInstance(std::make_shared<DebugPropertiesSystem>());
    context.BindSceneComponent<DataVariablesManager>();
    context.BindInstance(_sceneAssetsDatabase);
    // One factory goes both to the binding and to the conversion system, so the two share their
    // converters. It is bound only as IConvertersFactory, not under its concrete type.
    const auto converters = std::make_shared<ConvertersFactory>();
    context.BindInstance<IConvertersFactory>(converters);
    context.BindInstance(std::make_shared<SaveConversionSystem>(_saveManager, converters));
}

}
