#include "Core/ResourceLoading/ResourceLoaderHub.h"

#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Core/ResourceLoading/GroupResourceHandle.h"
#include "Core/Utils/HubUtils.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

namespace {

template <class T>
std::vector<Ref<T>> CollectResourceLoaders(const Ref<GameObject>& target, const Ref<Component>& host) {
    std::vector<Ref<T>> found;
    HubUtils<T, IResourceLoaderHub>::FindComponents(found, target, true);
    std::erase_if(found, [&](const Ref<T>& loader) { return loader == host; });
    return found;
}

ProcessPtr RunPreloaders(const std::vector<Ref<IResourcePreloader>>& preloaders) {
    std::vector<ProcessPtr> processes;
    for (const Ref<IResourcePreloader>& preloader : preloaders) {
        Log::Guard(preloader.Identity().Find(), [&] { processes.push_back(preloader->Preload()); });
    }
    return ParallelAsyncProcess::Create(processes);
}

}

KESTRANE_TYPE(ResourceLoaderHubBehaviour, BaseBehaviour, IResourceLoaderHub);
KESTRANE_TYPE(SceneResourceLoaderHub, BaseBehaviour, ISceneLoadable);

ProcessPtr ResourceLoaderHub::Preload(Ref<GameObject> target) const {
    if (!target) {
        return nullptr;
    }
    const auto all = CollectResourceLoaders<IResourcePreloader>(target, _host);
    std::vector<SequentialAsyncProcess::SequentialTask> steps;
    for (const PreloadStage stage : {PreloadStage::MirrorResolving, PreloadStage::Default}) {
        std::vector<Ref<IResourcePreloader>> preloaders = all;
        std::erase_if(preloaders,
                      [stage](const Ref<IResourcePreloader>& preloader) { return preloader->Stage() != stage; });
        if (!preloaders.empty()) {
            steps.emplace_back([preloaders] { return RunPreloaders(preloaders); });
        }
    }
    return SequentialAsyncProcess::Create(steps);
}

ResourceHandlePtr ResourceLoaderHub::Load(Ref<GameObject> target) const {
    if (!target) {
        return nullptr;
    }
    const auto loaders = CollectResourceLoaders<IResourceLoader>(target, _host);
    std::vector<ResourceHandlePtr> handles;
    for (const Ref<IResourceLoader>& loader : loaders) {
        Log::Guard(loader.Identity().Find(), [&] { handles.push_back(loader->Load()); });
    }
    return loaders.empty() ? nullptr : std::make_shared<GroupResourceHandle>(handles);
}

}
