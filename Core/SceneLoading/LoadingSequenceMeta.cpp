/*
 * Starts a single load of the serialized scene with the serialized loading screen type, through
 * the loading system resolved at injection. Injection must therefore come before the load call,
 * which is also registered by name.
 */
#include "Core/SceneLoading/LoadingSequenceMeta.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

KESTRANE_TYPE(LoadingSequenceMeta);

void LoadingSequenceMeta::Describe(Type<LoadingSequenceMeta>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_sceneReference", &LoadingSequenceMeta::_sceneReference)
        .Field("_loadingScreenType", &LoadingSequenceMeta::_loadingScreenType)
        .Method("LoadLocation", &LoadingSequenceMeta::LoadLocation);
}

void LoadingSequenceMeta::InjectDependencies(DependencyContainer& container) {
    _loadingSystem = container.Resolve<LoadingSystem>();
}

void LoadingSequenceMeta::LoadLocation() {
    _loadingSystem->LoadSceneSingle(_sceneReference, _loadingScreenType);
}

}
