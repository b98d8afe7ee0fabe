#pragma once

#include "Core/Invocation/DeferredInvocation.h"
#include "Core/LoadingScreens/LoadingScreenProvider.h"
#include "Engine/Collections/OrderedSet.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {

/// Puts a screen over the loads that ask for one. It holds a request's start until the screen is up, and its
/// `SceneLoaded` until the screen has gone.
class LoadingPresenter final : public BaseBehaviour,
                               public virtual IInjectable,
                               public virtual IInitable,
                               public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// Throws `ArgumentError` if the type already has one.
    void AddLoadingScreenProvider(Ref<ILoadingScreenProvider> provider);
    void RemoveLoadingScreenProvider(Ref<ILoadingScreenProvider> provider);

    bool IsScreenUp() const { return !_loadingScreenProvider.IsEmpty(); }

    /// Raised for each new screen. Locking the handle keeps that screen up after a load that succeeds.
    Event<const InvocationHandle&> LoadingHidingLock;
    Event<> ScreenShowing;
    Event<> ScreenHidden;

private:
    void OnLoadingStarting(const LoadingSystem::LoadStart& start);
    void OnLoadingCompleting(const SceneReferencePtr& scene, const InvocationHandle& completingHandle);
    void OnLoadingFailed(const SceneReferencePtr& scene);

    Routine ShowRoutine(InvocationHandle startHandle);
    void StartHiding();
    Routine HideRoutine();
    void CleanUp();

    Ref<LoadingSystem> _loadingSystem;
    OrderedMap<LoadingSystem::LoadingScreenType, Ref<ILoadingScreenProvider>> _loadingScreenProviders;

    Ref<ILoadingScreenProvider> _loadingScreenProvider;
    /// One entry for each request that the screen still covers.
    SceneList _loadingScenes;
    std::shared_ptr<DeferredInvocation> _hiding;
    InvocationHandle _loadingHidingHandle;
    InvocationHandle _loadingCompletingHandle;
    RoutineHandle _showRoutine;
    RoutineHandle _hideRoutine;
};

}
