/*
 * Keeps a record for each scene that is loading or loaded, made of its load process and a counter
 * of the handles given out. The first request waits for an unload of the same scene that is still
 * running and then reads it; later requests share that process and add a holder. When the last
 * holder goes, the scene is only announced as released and stays open until UnloadScene is called.
 * An unload drops the record at once and puts its own process in a second map, where the next load
 * finds it.
 */
#include "Core/SceneLoading/SceneLoader.h"

#include "Core/AsyncProcesses/AsyncOperationProcess.h"
#include "Core/AsyncProcesses/CompletedAsyncProcess.h"
#include "Core/AsyncProcesses/DeferredAsyncProcess.h"
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Core/ResourceLoading/SingleResourceHandle.h"
#include "Core/SceneLoading/LoadingSteps.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline SceneLoading {

namespace {

void LogNotLoaded(const SceneReferencePtr& scene) {
    Log::Error(fmt::format("Scene {} is not loaded using {}.", Required(scene).ToString(), "SceneLoader"));
}

}

LoadingSystem::SceneLoader::SceneLoader(std::shared_ptr<SceneAssetsDatabase> database)
    : _sceneAssetsDatabase(std::move(database)) {
    for (const Ref<Scene>& open : SceneManager::Scenes()) {
        if (const SceneReferencePtr scene = Required(_sceneAssetsDatabase).FindRef(open)) {
            // Nobody has to read these scenes, so they start with a finished process, and
            // ReleasedScenes lists them until LoadScene hands out a handle.
            Track(scene, CompletedAsyncProcess::Instance());
        }
    }
}

ResourceHandlePtr LoadingSystem::SceneLoader::LoadScene(const SceneReferencePtr& scene, LoadSceneMode mode) {
    if (!_loadedSceneData.Contains(scene)) {
        // Copied out because the unload removes its entry when it completes. GetScene looks scenes
        // up by path, so reading the scene again before the old one has closed could leave two
        // that match.
        const ProcessPtr* found = _unloadingProcesses.Find(scene);
        const ProcessPtr unloading = found ? *found : nullptr;
        const ProcessPtr process = SequentialAsyncProcess::Create({
            {[unloading] { return ProcessPtr(unloading); }, 1},
            {{this, [this, scene, mode] { return ReadScene(scene, mode); }}, 0.2F},
        });
        Track(scene, process);
        process->DoWhenErrorOccured(
            {this, [this, scene, failed = Ref<BaseAsyncProcess>(process)](const std::exception_ptr&) {
                 // If the scene was unloaded and asked for again before this error came, the
                 // record belongs to the newer load and stays. Otherwise it goes, and the next
                 // request reads the scene afresh.
                 if (const LoadedSceneData* data = _loadedSceneData.Find(scene);
                     data && failed == data->loadingProcess.get()) {
                     _loadedSceneData.Remove(scene);
                 }
             }});
    }
    const LoadedSceneData& data = _loadedSceneData.At(scene);
    auto handle = std::make_shared<SingleResourceHandle>(data.loadingProcess);
    // Each call adds a holder, even for a scene already loaded: two calls give two handles over
    // one process, and both must be disposed before SceneReleased is raised.
    data.refCounter->Aquire(*handle);
    return handle;
}

ProcessPtr LoadingSystem::SceneLoader::UnloadScene(const SceneReferencePtr& scene) {
    if (!_loadedSceneData.Contains(scene)) {
        LogNotLoaded(scene);
        return CompletedAsyncProcess::Instance();
    }
    const ProcessPtr loading = _loadedSceneData.At(scene).loadingProcess;
    // Raised before the record is dropped, so a listener still finds the scene among LoadedScenes.
    SceneUnloading.Raise(scene);

    const std::shared_ptr<DeferredAsyncProcess> unloading = DeferredAsyncProcess::Create();
    // From here on the scene counts as not loaded although it is still open, and a new LoadScene
    // call starts by waiting for the process stored below.
    _loadedSceneData.Remove(scene);
    _unloadingProcesses.Set(scene, unloading);
    unloading->Completed += {this, [this, scene, done = Ref<BaseAsyncProcess>(unloading)] {
                                 // A later unload of the scene, asked while this one ran, keeps its own entry.
                                 if (const ProcessPtr* latest = _unloadingProcesses.Find(scene); !latest) {
                                     LogNotLoaded(scene);
                                 } else if (done == latest->get()) {
                                     _unloadingProcesses.Remove(scene);
                                 }
                             }};

    // A scene that was given up on its way in has to arrive before it can leave.
    LoadingSteps::WhenSettled(loading, {this, [this, scene, unloading] {
                                            // Looked up only now, since the scene may not have
                                            // been open when the unload was asked for. Null means
                                            // there is nothing to close.
                                            const Ref<Scene> open = GetScene(scene);
                                            unloading->BeginProcess(open ? AsyncOperationProcess::Create([open] {
                                                return SceneManager::UnloadAsync(open);
                                            })
                                                                         : nullptr);
                                        }});
    return unloading;
}

SceneList LoadingSystem::SceneLoader::ReleasedScenes() const {
    SceneList scenes;
    for (const auto& [scene, data] : _loadedSceneData) {
        if (data.refCounter->Count() == 0) {
            scenes.push_back(scene);
        }
    }
    return scenes;
}

bool LoadingSystem::SceneLoader::IsSceneLoaded(const SceneReferencePtr& scene) const {
    // A record exists from the moment a load is asked for, so its process must have completed as
    // well.
    const LoadedSceneData* data = _loadedSceneData.Find(scene);
    return data && data->loadingProcess->IsCompleted();
}

Ref<Scene> LoadingSystem::SceneLoader::GetScene(const SceneReferencePtr& scene) const {
    return SceneManager::FindByPath(Required(scene).GetScenePath(*_sceneAssetsDatabase));
}

void LoadingSystem::SceneLoader::SetActiveScene(const SceneReferencePtr& scene) const {
    SceneManager::SetActiveScene(GetScene(scene));
}

LoadingSystem::SceneLoader::LoadedSceneData& LoadingSystem::SceneLoader::Track(const SceneReferencePtr& scene,
                                                                               ProcessPtr loadingProcess) {
    // A listener may unload the scene and so drop the record that holds this counter; the copied
    // pointer keeps the reference valid for the listeners after it.
    const Action<> release(this, [this, scene] { SceneReleased.Raise(SceneReferencePtr(scene)); });
    return _loadedSceneData.Set(scene, {std::move(loadingProcess), std::make_shared<ReferenceCounter>(release)});
}

ProcessPtr LoadingSystem::SceneLoader::ReadScene(const SceneReferencePtr& scene, LoadSceneMode mode) const {
    const std::shared_ptr<SceneLoad> load = SceneManager::LoadAsync(scene->GetScenePath(*_sceneAssetsDatabase), mode);
    ProcessPtr process = DeferredAsyncProcess::Create();
    load->WhenDone([process, load = Ref<SceneLoad>(load)] {
        if (load->Status() == OperationStatus::Failed) {
            process->OnErrorOccured(std::make_exception_ptr(ContentError(load->ErrorMessage())));
        } else {
            process->OnCompleted();
        }
    });
    return process;
}

}
