/*
 * Gathers the loaders or preloaders that belong to a hub below an object and runs them as one
 * handle or one process. Preloading groups them by stage, with the members of a stage in parallel
 * and the stages in sequence; loading calls every loader in turn and joins the handles. Both
 * collect into the shared lists of ResourceLoaderCaches, which nested hubs use as well, so each
 * has to give its entries back.
 */
#include "Core/ResourceLoading/ResourceLoaderHub.h"

#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Core/ResourceLoading/GroupResourceHandle.h"
#include "Core/Utils/HubUtils.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

namespace {

/// Appends to `results` what belongs to the hub of `host` below `target`, leaving out the host itself.
template <class T>
void CollectResourceLoaders(std::vector<Ref<T>>& results, std::size_t startIndex, const Ref<GameObject>& target,
                            const Ref<Component>& host) {
    HubUtils<T, IResourceLoaderHub>::FindComponents(results, target, true, false);
    // Entries before `startIndex` belong to a hub further out that is still loading: with a start
    // of 3, entries 0 to 2 are neither searched nor erased.
    const auto own = std::find(results.begin() + static_cast<std::ptrdiff_t>(startIndex), results.end(), host);
    if (own != results.end()) {
        results.erase(own);
    }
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
    std::vector<Ref<IResourcePreloader>>& cache = Services::Get<ResourceLoaderCaches>().preloaders;
    cache.clear();
    CollectResourceLoaders(cache, 0, target, _host);
    // Grouped, and the shared list given back, before any preloader runs: one may preload another hub.
    std::array<std::vector<Ref<IResourcePreloader>>, static_cast<std::size_t>(PreloadStage::Max)> stages;
    for (const Ref<IResourcePreloader>& preloader : cache) {
        // The array has two slots, so `Max`, which casts to 2, fails this test and its preloader
        // is dropped.
        if (const auto stage = static_cast<std::size_t>(preloader->Stage()); stage < stages.size()) {
            stages[stage].push_back(preloader);
        }
    }
    cache.clear();

    std::vector<SequentialAsyncProcess::SequentialTask> steps;
    for (std::vector<Ref<IResourcePreloader>>& preloaders : stages) {
        if (!preloaders.empty()) {
            // Preload is called only when the sequence invokes the step, not while the steps are
            // being built.
            steps.emplace_back([preloaders = std::move(preloaders)] { return RunPreloaders(preloaders); });
        }
    }
    return SequentialAsyncProcess::Create(steps);
}

ResourceHandlePtr ResourceLoaderHub::Load(Ref<GameObject> target) const {
    if (!target) {
        return nullptr;
    }
    // A nested hub collects behind these entries while they load, and gives its own back before it returns.
    std::vector<Ref<IResourceLoader>>& cache = Services::Get<ResourceLoaderCaches>().loaders;
    const std::size_t start = cache.size();
    CollectResourceLoaders(cache, start, target, _host);
    if (cache.size() == start) {
        return nullptr;
    }
    std::vector<ResourceHandlePtr> handles;
    for (std::size_t index = start; index < cache.size(); ++index) {
        // A copy, because a nested hub's Load appends to this same list and may reallocate it,
        // which would leave a reference dangling.
        const Ref<IResourceLoader> loader = cache[index];
        Log::Guard(loader.Identity().Find(), [&] { handles.push_back(loader->Load()); });
    }
    cache.resize(start);
    return std::make_shared<GroupResourceHandle>(handles);
}

}
