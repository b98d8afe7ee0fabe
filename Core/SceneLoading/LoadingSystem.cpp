/*
 * Turns each request for a scene into a deferred handle whose process the caller can hold at once,
 * announces the request, waits for the listeners' locks, loads the dependencies data and then the
 * tree. Single, additive and static loads share this path and differ in the request they fill in.
 * The tree loader and the activator are created when the dependencies data arrives, so code that
 * may run earlier tests them for null. A released scene schedules an unload for the next frame.
 * Injection must come before Init, and Init before any load; once the ending flag is set, no
 * request starts.
 */
#include "Core/SceneLoading/LoadingSystem.h"

#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/Invocation/DeferredInvocation.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/ResourceLoading/DeferredResourceHandle.h"
#include "Core/SceneLoading/IScenePartsProvider.h"
#include "Core/SceneLoading/LoadingInitiators.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Core/SceneLoading/LoadingSteps.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/SceneLoading/SceneHandleContainer.h"
#include "Core/SceneLoading/SceneLoader.h"
#include "Core/SceneLoading/SceneTreeActivator.h"
#include "Core/SceneLoading/SceneTreeLoader.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

// What one load needs, copied into the deferred callbacks. The copies share one handle, so they
// act on the same process. The defaults are those of a static scene.
struct LoadingSystem::Request {
    SceneReferencePtr scene;
    InitializationMode initializationMode = InitializationMode::InitAndActivate;
    LoadingPriority priority = LoadingPriority::High;
    LoadingScreenType screenType = LoadingScreenType::None;
    LoadSceneMode mode = LoadSceneMode::Additive;
    ResourceHandlePtr prevSingleSceneHandle = nullptr;
    std::shared_ptr<DeferredResourceHandle> handle = std::make_shared<DeferredResourceHandle>();
};

KESTRANE_TYPE(LoadingSystem);

void LoadingSystem::Describe(Type<LoadingSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_dependenciesDataRef", &LoadingSystem::_dependenciesDataRef)
        .Method("ReloadGame", &LoadingSystem::ReloadGame);
}

void LoadingSystem::InjectDependencies(DependencyContainer& container) {
    _loadingPrioritySystem = container.Resolve<LoadingPrioritySystem>();
    _lowMemoryNotificationSystem = container.Resolve<LowMemoryNotificationSystem>();
    _instantiator = container.Resolve<Instantiator>();
    _assetManager = container.Resolve<AssetManager>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
}

void LoadingSystem::Init() {
    _sceneLoader = std::make_shared<SceneLoader>(_sceneAssetsDatabase);
    _sceneLoader->SceneReleased += {this, &LoadingSystem::OnSceneReleased};
    _sceneLoader->SceneUnloading += {this, [this](const SceneReferencePtr& scene) { SceneUnloading.Raise(scene); }};
    _preloadedScenesHandleContainer = _instantiator->InstantiateObject<SceneHandleContainer>();
    _lowMemoryNotificationSystem->AddLowMemoryWarningHandler(
        {this, &LoadingSystem::OnLowMemoryWarning}, LowMemoryNotificationSystem::NotificationOrder::LoadingSystem);
}

void LoadingSystem::Dispose() {
    // Set before anything is released, so that StartRequest, CompleteRequest and OnSceneReleased
    // return early from here on.
    _isEnding = true;
    if (const auto handle = std::exchange(_loadingDependenciesHandle, nullptr)) {
        handle->Dispose();
    }
    _lowMemoryNotificationSystem->RemoveLowMemoryWarningHandler({this, &LoadingSystem::OnLowMemoryWarning});
}

void LoadingSystem::OnApplicationQuit() {
    _isEnding = true;
    if (_sceneTreeActivator) {
        _sceneTreeActivator->FinalizeScenes(_sceneLoader->LoadedScenes(), true);
    }
}

ProcessPtr LoadingSystem::LoadSceneSingle(SceneReferencePtr scene, LoadingScreenType screenType) {
    const std::string& name = Required(scene).Name();
    if (ProcessPtr running = SingleSceneLoadingProcess(); running && running->KeepWaiting()) {
        Log::Error("Trying to load scene single, while previous scene is still loading New scene name: " + name, this);
        // The same scene gets the running process back, without a second load. A different one
        // goes on below, and its request carries the running load's handle as the previous one, so
        // LoadScene holds it back: with A loading, a request for B starts once A has completed or
        // failed.
        if (*scene == *_singleScene) {
            return running;
        }
    }
    Request request{.scene = scene,
                    .screenType = screenType,
                    .mode = LoadSceneMode::Single,
                    .prevSingleSceneHandle = _singleSceneHandle};
    // Stored first, since the load may get far enough inside this call for someone to ask again.
    _singleScene = std::move(scene);
    _singleSceneHandle = request.handle;
    return LoadScene(std::move(request))->LoadProcess();
}

ResourceHandlePtr LoadingSystem::LoadSceneAdditive(SceneReferencePtr scene, InitializationMode initializationMode,
                                                   LoadingPriority priority) {
    if (!scene) {
        throw ArgumentNullError("scene");
    }
    return LoadScene({.scene = std::move(scene), .initializationMode = initializationMode, .priority = priority});
}

ProcessPtr LoadingSystem::PreloadScene(const SceneReferencePtr& scene, LoadingPriority priority,
                                       InitializationMode initializationMode) {
    // Three cases report completion at once: the scene is already loaded, the dependencies data
    // has not arrived yet, or the tree loader declines the preload. A preload asked for before the
    // first load therefore does nothing.
    if (IsSceneLoaded(scene) || !_sceneTreeLoader || !_sceneTreeLoader->ShouldOptimizeScenePreloading(scene)) {
        return CompletedAsyncProcess::Instance();
    }
    return _preloadedScenesHandleContainer->LoadSceneAdditive(scene, initializationMode, priority);
}

ProcessPtr LoadingSystem::LoadStaticScene(const SceneReferencePtr& scene) {
    // A static scene's handle is kept in the map, and a later call returns the same process,
    // running or completed. A held process with an error is not reused: the new handle replaces it
    // and the load is tried again.
    if (const ResourceHandlePtr* held = _staticSceneHandles.Find(scene); held && !(*held)->LoadProcess()->GetError()) {
        return (*held)->LoadProcess();
    }
    Request request{.scene = scene};
    _staticSceneHandles.Set(scene, request.handle);
    return LoadScene(std::move(request))->LoadProcess();
}

ResourceHandlePtr LoadingSystem::LoadScene(Request request) {
    const ProcessPtr process = request.handle->LoadProcess();
    const SceneReferencePtr scene = request.scene;
    // Read now, since the preload's hold is given up on completion only for a scene that was held
    // when the request was made.
    const bool wasPreloaded = _preloadedScenesHandleContainer->Contains(scene);

    process->Completed += {this, [this, scene, wasPreloaded] { CompleteRequest(scene, wasPreloaded); }};
    process->ErrorOccured += {this, [this, scene](const std::exception_ptr&) { LoadingFailed.Raise(scene); }};

    DeferredInvocation(Action<>(this, [this, request] {
        StartRequest(request);
    })).StartAndRelease([&](const InvocationHandle& start) {
        // A single load can release the one before it only when that has its scenes.
        if (request.prevSingleSceneHandle) {
            // The lock is taken while the arguments are evaluated, so it always comes before the
            // unlock, even when the earlier load has already settled and WhenSettled runs the
            // action at once.
            LoadingSteps::WhenSettled(request.prevSingleSceneHandle->LoadProcess(),
                                      [hold = start->Lock()] { hold->Unlock(); });
        }
        LoadingStarting.Raise({start, process, request.screenType, request.mode, scene, wasPreloaded});
    });
    return request.handle;
}

void LoadingSystem::StartRequest(const Request& request) {
    if (_isEnding) {
        return;
    }
    // The data has to come first, since LoadTree throws without the tree loader that its
    // completion creates. Attempt turns such a throw into a failed process.
    request.handle->BeginProcess(SequentialAsyncProcess::Create({
        {this, &LoadingSystem::LoadDependenciesData},
        {this, [this, request] { return LoadingSteps::Attempt([&] { return LoadTree(request); }); }},
    }));
}

ProcessPtr LoadingSystem::LoadDependenciesData() {
    // All requests share this handle, so the data is requested once and later calls return its
    // process, finished or not.
    if (!_loadingDependenciesHandle) {
        _loadingDependenciesHandle = _assetManager->LoadAssetAsync(_dependenciesDataRef);
        _loadingDependenciesHandle->LoadProcess()->DoWhenCompleted(
            {this, [this] {
                 // Dispose empties the handle field, so a load that completes after it finds null
                 // here and creates neither object.
                 _dependenciesData = _loadingDependenciesHandle ? _loadingDependenciesHandle->GetAsset() : nullptr;
                 if (_dependenciesData) {
                     _sceneTreeActivator = std::make_shared<SceneTreeActivator>(*this);
                     _sceneTreeLoader = std::make_shared<SceneTreeLoader>(*this);
                 }
             }});
    }
    return _loadingDependenciesHandle->LoadProcess();
}

ProcessPtr LoadingSystem::LoadTree(const Request& request) {
    // The caller may have disposed the handle while the dependencies data was loading, or the game
    // may have begun to end; no tree is loaded then.
    if (request.handle->IsDisposed() || _isEnding) {
        return nullptr;
    }
    if (!_sceneTreeLoader) {
        throw ContentError("No scene can be loaded without the loading dependencies data.");
    }
    // Pushed before the current priority is read, so the tree loads at the highest priority held,
    // which may exceed the request's own: a Low request beside a held High one loads at High.
    const std::shared_ptr<IDisposable> priorityHandle = _loadingPrioritySystem->PushPriority(request.priority);
    const LoadingPriority priority = _loadingPrioritySystem->CurrentPriority();
    ProcessPtr process = LoadingSteps::Attempt([&] {
        request.handle->SetHandle(
            request.mode == LoadSceneMode::Single
                ? _sceneTreeLoader->LoadSingle(request.scene, request.prevSingleSceneHandle, priority)
                : _sceneTreeLoader->LoadAdditive(request.scene, request.initializationMode, priority));
        return request.handle->Handle()->LoadProcess();
    });
    LoadingSteps::WhenSettled(process, [priorityHandle] { priorityHandle->Dispose(); });
    // A failed request holds nothing, so that whatever part of its tree did arrive leaves again.
    process->DoWhenErrorOccured([handle = Ref<DeferredResourceHandle>(request.handle)](const std::exception_ptr&) {
        if (handle) {
            handle->Dispose();
        }
    });
    return process;
}

void LoadingSystem::CompleteRequest(const SceneReferencePtr& scene, bool wasPreloaded) {
    if (_isEnding) {
        return;
    }
    // Let go only after the request has completed, so the preload keeps its hold until the request
    // has its own.
    if (wasPreloaded) {
        _preloadedScenesHandleContainer->ReleaseScene(scene);
    }
    DeferredInvocation(Action<>(this, [this, scene] {
        SceneLoaded.Raise(scene);
    })).StartAndRelease([&](const InvocationHandle& handle) { LoadingCompleting.Raise(scene, handle); });
}

void LoadingSystem::ReportUnusable(const SceneReferencePtr& scene, const std::string& reason) {
    SceneUnusable.Raise(scene, reason);
}

ProcessPtr LoadingSystem::UnloadReleasedScenes(bool unloadAssets, bool resetTweens, bool finalizeScenes,
                                               bool forceDispose, bool forceAllScenes) {
    return _sceneTreeLoader ? _sceneTreeLoader->UnloadReleasedScenes(unloadAssets, resetTweens, finalizeScenes,
                                                                     forceDispose, forceAllScenes)
                            : CompletedAsyncProcess::Instance();
}

void LoadingSystem::ReloadGame() {
    Log::Info("[LoadingSystem] Reloading game.");
    _isEnding = true;
    _unloadRoutine.Stop();
    SceneManager::SetActiveScene(SceneManager::CreateScene(SceneTreeLoader::LoaderSceneName));

    ProcessPtr unloading = CompletedAsyncProcess::Instance();
    if (_sceneTreeLoader) {
        _sceneTreeActivator->FinalizeScenes(_sceneLoader->LoadedScenes(), true);
        unloading = _sceneTreeLoader->UnloadScenes(_sceneLoader->LoadedScenes());
    }
    // The order matters: the context is disposed only after the scenes have gone, the first scene
    // opens after that, and unreferenced assets are released last, once that scene has loaded and
    // what it uses counts as referenced. The lambdas capture nothing, so they do not need this
    // object to outlive the context.
    unloading->DoWhenCompleted([] {
        LoadingInitiatorBase::SetInitiatorsEnabled(true);
        ProjectContext::DisposeContext();
        AsyncOperationProcess::Create([] {
            return SceneManager::LoadAsync(Assets::FirstScene(), LoadSceneMode::Single);
        })->DoWhenCompleted(&Assets::ReleaseUnreferenced);
    });
}

void LoadingSystem::ActivateScene(const SceneReferencePtr& scene) {
    Required(_sceneTreeActivator).ActivateScene(scene);
    SceneActivated.Raise(scene->GetSceneName(*_sceneAssetsDatabase), _preloadedScenesHandleContainer->Contains(scene));
}

void LoadingSystem::DeactivateScene(const SceneReferencePtr& scene) {
    Required(_sceneTreeActivator).DeactivateScene(scene);
}

bool LoadingSystem::IsSceneLoaded(const SceneReferencePtr& scene) const {
    return Required(_sceneLoader).IsSceneLoaded(scene);
}

bool LoadingSystem::IsSceneActive(const SceneReferencePtr& scene) const {
    // Before the dependencies data has loaded there is no activator and the answer is false,
    // unlike ActivateScene, which requires one.
    return _sceneTreeActivator && _sceneTreeActivator->IsSceneActive(scene);
}

Ref<Scene> LoadingSystem::GetScene(const SceneReferencePtr& scene) const {
    return Required(_sceneLoader).GetScene(scene);
}

SceneList LoadingSystem::GetSceneDependencies(const SceneReferencePtr& scene) const {
    if (!_dependenciesData) {
        throw InvalidOperationError("Scene dependencies shouldn't be obtained before first scene load.");
    }
    const auto* entry = FindEntry(scene);
    return entry ? entry->Dependencies() : SceneList();
}

void LoadingSystem::CollectSceneTree(const SceneReferencePtr& scene, SceneList& scenes, bool collectDependencies,
                                     bool collectParts) const {
    Required(_dependenciesData)
        .CollectSceneTree(scene, *_sceneAssetsDatabase, scenes, collectDependencies, collectParts);
    if (!collectParts) {
        return;
    }
    // Providers add parts at run time. Each part is expanded through this same method, so its own
    // parts follow, and its dependencies if asked for: if a provider gives B for A and C for B,
    // collecting A reaches C as well.
    for (const Ref<IScenePartsProvider>& provider : _scenePartsProviders) {
        SceneList parts;
        if (provider) {
            provider->CollectSceneParts(scene, parts);
        }
        for (const SceneReferencePtr& part : parts) {
            CollectSceneTree(part, scenes, collectDependencies, true);
        }
    }
}

void LoadingSystem::AddScenePartsProvider(Ref<IScenePartsProvider> provider) {
    _scenePartsProviders.push_back(provider);
}

ProcessPtr LoadingSystem::SingleSceneLoadingProcess() const {
    return _singleSceneHandle ? _singleSceneHandle->LoadProcess() : nullptr;
}

void LoadingSystem::OnSceneReleased(const SceneReferencePtr& scene) {
    if (_isEnding) {
        return;
    }
    // A preload is tied to its master scene: when that is released, the preload is let go too, so
    // that the same unload may take it.
    for (const SceneReferencePtr& preloaded : _preloadedScenesHandleContainer->LoadedScenes()) {
        if (const auto* entry = FindEntry(preloaded);
            entry && KeyEqual<SceneReferencePtr>{}(entry->MasterScene(), scene)) {
            _preloadedScenesHandleContainer->ReleaseScene(preloaded);
        }
    }
    // Checked after the preloads are let go, so those are released even while a single load is
    // preparing; only the disposal and the scheduled unload are skipped.
    if (_sceneTreeLoader->IsSingleLoadPreparing()) {
        return;
    }
    _sceneTreeActivator->DisposeSceneTree(scene);
    // While a routine is pending, further releases do not start another: three scenes released in
    // one frame lead to one unload.
    if (!_unloadRoutine && GetGameObject()->IsActiveInHierarchy()) {
        _unloadRoutine = StartRoutine(UnloadNextFrame());
    }
}

Routine LoadingSystem::UnloadNextFrame() {
    co_await NextFrame();
    TryUnloadScenes(false, false);
}

void LoadingSystem::TryUnloadScenes(bool shouldUnloadAssets, bool forceDispose) {
    for (const SceneReferencePtr& preloaded : _preloadedScenesHandleContainer->LoadedScenes()) {
        // Preloads whose unloading the tree loader optimises stay held; the others must be let go
        // before the call below, so that it can take them too.
        if (!_sceneTreeLoader->ShouldOptimizeSceneUnloading(preloaded)) {
            _preloadedScenesHandleContainer->ReleaseScene(preloaded);
        }
    }
    _sceneTreeLoader->UnloadReleasedScenes(shouldUnloadAssets, false, true, forceDispose, false);
}

void LoadingSystem::OnLowMemoryWarning(MemoryWarningSeverity /*severity*/) {
    // A warning can come before the tree loader exists. Unlike the routine, this path unloads at
    // once, includes assets and forces disposal.
    if (_sceneTreeLoader && !_isEnding) {
        TryUnloadScenes(true, true);
    }
}

const LoadingDependenciesData::IDependencies* LoadingSystem::FindEntry(const SceneReferencePtr& scene) const {
    return Required(_dependenciesData).FindSceneDependencies(scene, *_sceneAssetsDatabase);
}

bool LoadingSystem::IsMemoryLow() const {
    return _lowMemoryNotificationSystem->GetMemoryWarningSeverity() != MemoryWarningSeverity::None;
}

}
