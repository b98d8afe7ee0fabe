#pragma once

#include "Core/LoadingScreens/LoadingScreen.h"
#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {

class LoadingPresenter;

/// Supplies the screen of one type.
class ILoadingScreenProvider {
public:
    virtual ~ILoadingScreenProvider() = default;

    virtual LoadingSystem::LoadingScreenType ScreenType() const = 0;
    /// Empty unless it is loaded.
    virtual Ref<LoadingScreen> GetLoadingScreen() const = 0;
    /// Makes a new screen, in place of any that it still holds.
    virtual void LoadScreen(const Action<ILoadingScreenProvider&>& loadingCompletedCallback) = 0;
    virtual void UnloadScreen() = 0;
};

/// Makes its screen from a template, under its own object.
class LoadingScreenProvider final : public BaseBehaviour,
                                    public virtual IInjectable,
                                    public virtual IDisposable,
                                    public ILoadingScreenProvider {
public:
    static void Describe(Type<LoadingScreenProvider>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    LoadingSystem::LoadingScreenType ScreenType() const override { return _loadingScreenType; }
    Ref<LoadingScreen> GetLoadingScreen() const override { return _loadingScreen; }
    void LoadScreen(const Action<ILoadingScreenProvider&>& loadingCompletedCallback) override;
    void UnloadScreen() override;

private:
    LoadingSystem::LoadingScreenType _loadingScreenType = LoadingSystem::LoadingScreenType::None;
    Ref<LoadingScreen> _loadingScreenTemplate;

    Ref<LoadingPresenter> _loadingPresenter;
    std::shared_ptr<Instantiator> _instantiator;
    Ref<LoadingScreen> _loadingScreen;
};

}
