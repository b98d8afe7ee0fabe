/*
 * Turns a scene load into one sequence of steps behind a single deferred handle: unloading, static
 * dependencies, the scenes of the tree, then contexts, preloading and activation, with the steps
 * that this load does not need left out. A single load first lets go of the previous scene and
 * makes an empty loader scene active, which is left once the new tree is open. Disposing the
 * handle early does not break off the running step but empties those after it. Unloading sorts the
 * scenes by dependency, finalizes them and then closes them in parallel.
 */
#include "Core/SceneLoading/SceneTreeLoader.h"

#include "Core/AsyncProcesses/AsyncOperationProcess.h"
#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/ResourceLoading/DeferredResourceHandle.h"
#include "Core/ResourceLoading/GroupResourceHandle.h"
#include "Core/SceneLoading/LoadingSteps.h"
#include "Core/SceneLoading/SceneDependenciesComparer.h"
#include "Core/SceneLoading/SceneLoader.h"
#include "Core/SceneLoading/SceneTreeActivator.h"
#include "Engine/Tweens/Tweens.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

namespace {

/// A step that is done at once.
ProcessPtr ReleaseUnreferencedAssets() {
    Assets::ReleaseUnreferenced();
    return nullptr;
}

}

ResourceHandlePtr LoadingSystem::SceneTreeLoader::LoadSingle(const SceneReferencePtr& scene,
                                                             const ResourceHandlePtr& prevSingleSceneHandle,
                                                             LoadingPriority priority) {
    // Has to come before the steps: the unloading step takes only scenes that nobody holds, and
    // the previous scene is held until its handle is disposed here.
    PrepareSingleLoad(prevSingleSceneHandle);
    return LoadSceneInternal(scene, true, InitializationMode::InitAndActivate, priority);
}

ResourceHandlePtr LoadingSystem::SceneTreeLoader::LoadAdditive(const SceneReferencePtr& scene,
                                                               InitializationMode initializationMode,
                                                               LoadingPriority priority) {
    return LoadSceneInternal(scene, false, initializationMode, priority);
}

void LoadingSystem::SceneTreeLoader::PrepareSingleLoad(const ResourceHandlePtr& prevSingleSceneHandle) {
    _isSingleLoadPreparing = true;
    // The event and the release are guarded separately, so an error in a listener does not keep
    // the previous handle from being disposed.
    Log::Guard(this, [&] { _loadingSystem->SingleLoadPreparing.Raise(); });
    Log::Guard(this, [&] {
        if (prevSingleSceneHandle) {
            prevSingleSceneHandle->Dispose();
        }
        // Switches the released scenes off now; closing them is left to the first step of the
        // sequence.
        _loadingSystem->_sceneTreeActivator->FinalizeScenes(_loadingSystem->_sceneLoader->ReleasedScenes(), false);
    });
    _isSingleLoadPreparing = false;

    // A load that failed has left its own.
    if (!_loaderScene) {
        _loaderScene = SceneManager::CreateScene(LoaderSceneName);
    }
    SceneManager::SetActiveScene(_loaderScene);
}

ResourceHandlePtr LoadingSystem::SceneTreeLoader::LoadSceneInternal(const SceneReferencePtr& scene, bool isSingle,
                                                                    InitializationMode initializationMode,
                                                                    LoadingPriority priority) {
    // Read once while the list is built, so a change in memory during the load neither adds nor
    // drops a step.
    const bool isLowMemory = _loadingSystem->IsMemoryLow();
    const bool shouldFreeMemory = isLowMemory && priority == LoadingPriority::High;
    const std::shared_ptr<SceneTreeActivator> activator = _loadingSystem->_sceneTreeActivator;
    const SceneList tree = activator->CollectSceneTree(scene);
    const auto handle = std::make_shared<DeferredResourceHandle>();

    std::vector<SequentialAsyncProcess::SequentialTask> steps;
    // Whether a step is present is settled here, but the test for disposal runs as each step comes
    // up. A handle disposed during the third step lets that step finish and turns the later ones
    // into nothing.
    const auto addStep = [&](bool isPresent, float weight, const Delegate<ProcessPtr()>& step) {
        const auto start = [this, handle, step] {
            // What is left of a tree that has been given up is skipped: its parent contexts may be gone.
            return handle->IsDisposed() || _loadingSystem->_isEnding ? nullptr : LoadingSteps::Attempt(step);
        };
        if (isPresent) {
            steps.emplace_back(Delegate<ProcessPtr()>(this, start), weight);
        }
    };
    const auto freeMemory = &ReleaseUnreferencedAssets;
    // With None the tree is only opened, and this load leaves its roots as they are.
    const bool shouldInit = initializationMode != InitializationMode::None;

    // Scenes that their policy keeps open stay, since forceAllScenes is off. Tweens are cancelled
    // once the others are closed.
    addStep(isSingle, 0.1F,
            [this, isLowMemory] { return UnloadReleasedScenes(isLowMemory, true, false, false, false); });
    addStep(true, 0.01F, [this, scene] { return LoadStaticDependencies(scene); });
    addStep(true, 0.3F, [this, tree, handle] { return LoadScenes(tree, *handle); });
    addStep(shouldFreeMemory, 0.01F, freeMemory);
    // Comes after LoadScenes because the new scene must be open before it can be made active, and
    // before the contexts wake, so that they start with it active.
    addStep(isSingle, 0.001F, [this, scene] { return LeaveLoaderScene(scene); });
    addStep(shouldInit, 0.1F, [activator, tree, priority] { return activator->InitSceneTree(tree, priority); });
    // PreloadScene passes over scenes whose context is off or whose main root is on, so this works
    // only between initialization and activation.
    addStep(shouldInit, 0.6F, [activator, tree] { return activator->PreloadSceneProcess(tree); });
    addStep(shouldFreeMemory, 0.01F, freeMemory);
    addStep(initializationMode == InitializationMode::InitAndActivate, 0.1F, [activator, scene] {
        activator->ActivateScene(scene);
        return ProcessPtr();
    });

    if (shouldFreeMemory) {
        freeMemory();
    }
    handle->BeginProcess(SequentialAsyncProcess::Create(steps));
    // A high priority load ends by freeing unreferenced assets whether or not memory is low; only
    // the extra rounds during the load depend on that.
    if (priority == LoadingPriority::High) {
        handle->LoadProcess()->DoWhenCompleted(&Assets::ReleaseUnreferenced);
    }
    return handle;
}

ProcessPtr LoadingSystem::SceneTreeLoader::LoadStaticDependencies(const SceneReferencePtr& scene) {
    SceneList scenes;
    // Asks for the dependencies rather than the parts, the reverse of what the activator's
    // CollectSceneTree asks for.
    _loadingSystem->CollectSceneTree(scene, scenes, true, false);

    std::vector<SequentialAsyncProcess::SequentialTask> steps;
    for (const SceneReferencePtr& dependency : scenes) {
        // The scene being loaded is left to LoadScenes, and dependencies that are not static are
        // passed over. The static ones load one after another in the collected order.
        if (const auto* entry = _loadingSystem->FindEntry(dependency);
            *dependency != *scene && entry && entry->IsStatic()) {
            steps.emplace_back(this, [this, dependency] { return _loadingSystem->LoadStaticScene(dependency); });
        }
    }
    return SequentialAsyncProcess::Create(steps);
}

ProcessPtr LoadingSystem::SceneTreeLoader::LoadScenes(const SceneList& tree, DeferredResourceHandle& treeHandle) {
    std::vector<ResourceHandlePtr> handles;
    for (const SceneReferencePtr& scene : tree) {
        handles.push_back(_loadingSystem->_sceneLoader->LoadScene(scene, LoadSceneMode::Additive));
    }
    // Gives the tree's handle charge of the handles of its scenes, so that disposing the one lets
    // go of them all.
    treeHandle.SetHandle(std::make_shared<GroupResourceHandle>(handles));
    return treeHandle.Handle()->LoadProcess();
}

ProcessPtr LoadingSystem::SceneTreeLoader::LeaveLoaderScene(const SceneReferencePtr& scene) {
    if (!_loaderScene) {
        return nullptr;
    }
    // The new scene becomes active before the loader scene is closed, so the active scene is never
    // the one being unloaded.
    _loadingSystem->_sceneLoader->SetActiveScene(scene);
    return AsyncOperationProcess::Create(
        [loaderScene = std::exchange(_loaderScene, nullptr)] { return SceneManager::UnloadAsync(loaderScene); });
}

ProcessPtr LoadingSystem::SceneTreeLoader::UnloadReleasedScenes(bool unloadAssets, bool resetTweens,
                                                                bool finalizeScenes, bool forceDispose,
                                                                bool forceAllScenes) {
    // Collected once, so the scenes finalized here are the same ones that are closed, even if
    // others are released meanwhile.
    const SceneList scenes = CollectScenesToUnload(forceAllScenes);
    if (finalizeScenes) {
        _loadingSystem->_sceneTreeActivator->FinalizeScenes(scenes, forceDispose);
    }
    if (!unloadAssets) {
        return UnloadScenesInternal(scenes, resetTweens);
    }
    // Assets used by the scenes stay referenced until these are closed, so freeing them has to be
    // the second step.
    return SequentialAsyncProcess::Create({
        {this, [this, scenes, resetTweens] { return UnloadScenesInternal(scenes, resetTweens); }},
        {&ReleaseUnreferencedAssets},
    });
}

ProcessPtr LoadingSystem::SceneTreeLoader::UnloadScenes(const SceneList& scenes) {
    return UnloadScenesInternal(InUnloadingOrder(scenes), false);
}

bool LoadingSystem::SceneTreeLoader::ShouldOptimizeScenePreloading(const SceneReferencePtr& scene) const {
    const auto* entry = _loadingSystem->FindEntry(scene);
    return entry && ShouldOptimizeSceneLoading(entry->PreloadOptimizationPolicy());
}

bool LoadingSystem::SceneTreeLoader::ShouldOptimizeSceneUnloading(const SceneReferencePtr& scene) const {
    const auto* entry = _loadingSystem->FindEntry(scene);
    // A scene without an entry has no policy and is not optimized.
    return entry && ShouldOptimizeSceneLoading(entry->UnloadOptimizationPolicy());
}

bool LoadingSystem::SceneTreeLoader::ShouldOptimizeSceneLoading(SceneOptimizationPolicy policy) const {
    const bool isCritical =
        _loadingSystem->_lowMemoryNotificationSystem->GetMemoryWarningSeverity() == MemoryWarningSeverity::Critical;
    // With optimization enabled, Always holds even under a critical warning, while
    // WhenIsNotCritical gives way to it. Any other policy gives false.
    return _loadingSystem->IsLoadingOptimizationEnabled() &&
           (policy == SceneOptimizationPolicy::Always ||
            (policy == SceneOptimizationPolicy::WhenIsNotCritical && !isCritical));
}

SceneList LoadingSystem::SceneTreeLoader::CollectScenesToUnload(bool forceAllScenes) const {
    const SceneList released = _loadingSystem->_sceneLoader->ReleasedScenes();
    SceneList scenes;
    std::ranges::copy_if(released, std::back_inserter(scenes), [&](const SceneReferencePtr& scene) {
        // Optimizing the unloading of a scene means leaving it open although nobody holds it.
        return forceAllScenes || !ShouldOptimizeSceneUnloading(scene);
    });
    for (const SceneReferencePtr& scene : released) {
        const auto* entry = _loadingSystem->FindEntry(scene);
        // A part that its own policy would keep still goes along with its master. If the first
        // pass takes the master and leaves the part, this adds the part; one that is still held is
        // not among the released scenes and stays.
        if (entry && LoadingSteps::Contains(scenes, entry->MasterScene()) && !LoadingSteps::Contains(scenes, scene)) {
            scenes.push_back(scene);
        }
    }
    return InUnloadingOrder(scenes);
}

SceneList LoadingSystem::SceneTreeLoader::InUnloadingOrder(SceneList scenes) const {
    return SceneDependenciesComparer(*_loadingSystem->_dependenciesData, *_loadingSystem->_sceneAssetsDatabase)
        .Sorted(std::move(scenes));
}

ProcessPtr LoadingSystem::SceneTreeLoader::UnloadScenesInternal(const SceneList& scenes, bool resetTweens) {
    // Must come before UnloadScene, which drops the loader's record: after that FindSceneRoot
    // finds no roots to switch off. A scene finalized earlier has its main root off already, so
    // SceneDeactivating is not raised for it again.
    _loadingSystem->_sceneTreeActivator->FinalizeScenes(scenes, false);
    std::vector<ProcessPtr> unloads;
    for (const SceneReferencePtr& scene : scenes) {
        unloads.push_back(_loadingSystem->_sceneLoader->UnloadScene(scene));
    }
    ProcessPtr unloading = ParallelAsyncProcess::Create(unloads);
    if (resetTweens) {
        unloading->DoWhenCompleted(&Tweens::CancelAll);
    }
    return unloading;
}

}
