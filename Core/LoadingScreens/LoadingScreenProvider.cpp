#include "Core/LoadingScreens/LoadingScreenProvider.h"

#include "Core/LoadingScreens/LoadingPresenter.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {

KESTRANE_TYPE(LoadingScreenProvider);

void LoadingScreenProvider::Describe(Type<LoadingScreenProvider>& type) {
    type.Is<BaseBehaviour, IInjectable, IDisposable, ILoadingScreenProvider>()
        .Field("_loadingScreenType", &LoadingScreenProvider::_loadingScreenType)
        .Field("_loadingScreenTemplate", &LoadingScreenProvider::_loadingScreenTemplate);
}

void LoadingScreenProvider::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _loadingPresenter = container.Resolve<LoadingPresenter>();
    _loadingPresenter->AddLoadingScreenProvider(this);
}

void LoadingScreenProvider::Dispose() {
    _loadingPresenter->RemoveLoadingScreenProvider(this);
    UnloadScreen();
}

void LoadingScreenProvider::LoadScreen(const Action<ILoadingScreenProvider&>& loadingCompletedCallback) {
    // A screen asked for again as the last one is hidden finds that one still here: it goes, or it would stay
    // in the scene for good once the new one takes its place.
    UnloadScreen();
    _loadingScreen = _instantiator->Instantiate(_loadingScreenTemplate, GetTransform(), false);
    loadingCompletedCallback(*this);
}

void LoadingScreenProvider::UnloadScreen() {
    if (const Ref<LoadingScreen> screen = std::exchange(_loadingScreen, nullptr)) {
        _instantiator->DisposeGameObject(screen->GetGameObject());
    }
}

}
