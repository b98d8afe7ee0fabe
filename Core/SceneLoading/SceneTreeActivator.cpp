/*
 * Takes loaded scenes through their active life by switching their roots: the context roots first,
 * then, after preloading, the main roots. InitSceneTree, PreloadSceneProcess and ActivateScene
 * build on one another in that order. Trees are taken down backwards, and loose lists of scenes in
 * dependency order. Which scenes are already done is read from the roots themselves, so no
 * separate record of it is kept here.
 */
#include "Core/SceneLoading/SceneTreeActivator.h"

#include "Core/AsyncProcesses/AsyncOperationProcess.h"
#include "Core/AsyncProcesses/DeferredAsyncProcess.h"
#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"
#include "Core/DependencyInjection/ISceneInitingHandler.h"
#include "Core/DependencyInjection/SceneContext.h"
#include "Core/SceneLoading/ISceneLoadable.h"
#include "Core/SceneLoading/SceneDependenciesComparer.h"
#include "Core/SceneLoading/SceneLoader.h"
#include "Core/Utils/SceneUtils.h"
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline SceneLoading {
namespace {

using PagesList = std::vector<std::shared_ptr<const Texture>>;

/// The atlas pages that the sprites and images under `root` draw from, each once, in the order of the hierarchy.
PagesList PagesUnder(const SceneRoot& root) {
    PagesList pages;
    const auto add = [&pages](const std::shared_ptr<Sprite>& sprite) {
        if (sprite && !sprite->GetTexture()->File().empty() &&
            std::ranges::find(pages, sprite->GetTexture()) == pages.end()) {
            pages.push_back(sprite->GetTexture());
        }
    };
    // Inactive children count too: the main root is still off when its pages are gathered, and a
    // search of active objects alone would miss its content.
    for (const Ref<SpriteRenderer>& renderer : root.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        add(renderer->GetSprite());
    }
    for (const Ref<Image>& image : root.GetComponentsInChildren<Image>(Inactive::Include)) {
        add(image->GetSprite());
    }
    return pages;
}

}

SceneList LoadingSystem::SceneTreeActivator::CollectSceneTree(const SceneReferencePtr& scene) const {
    SceneList tree;
    _loadingSystem->CollectSceneTree(scene, tree, false, true);
    return tree;
}

ProcessPtr LoadingSystem::SceneTreeActivator::InitSceneTree(const SceneList& sceneTree,
                                                            LoadingPriority priority) const {
    // Every context of the tree registers before the first is built, since each may be another's parent.
    for (const SceneReferencePtr& scene : sceneTree) {
        // Empty also for a scene that is not loaded, so that case ends in the same error. It is
        // thrown before this call has activated any root.
        const Ref<SceneRoot> root = FindSceneRoot(scene, SceneRootType::Context);
        if (!root) {
            throw ContentError(fmt::format("The scene {} has no context root.", scene->Name()));
        }
        // A context that is already on, say from an earlier load, is not announced a second time.
        if (!root->IsActivated()) {
            for (const Ref<ISceneInitingHandler>& handler : root->GetComponents<ISceneInitingHandler>()) {
                handler->OnSceneIniting();
            }
        }
    }
    for (auto scene = sceneTree.begin(); scene != sceneTree.end(); ++scene) {
        // Looked up again rather than kept from the first loop, since the contexts built in
        // between may have changed what is loaded or active.
        const Ref<SceneRoot> root = FindSceneRoot(*scene, SceneRootType::Context);
        if (!root || root->IsActivated()) {
            continue;
        }
        root->Activate();
        // A context that fails to wake does not throw out of Activate; it keeps the error, which
        // has to be asked for here.
        if (const Ref<Context> context = root->GetComponent<Context>(); context && context->WakeError()) {
            // The contexts after it registered for a start that is not coming, and no disposal will take them out.
            for (auto later = std::next(scene); later != sceneTree.end(); ++later) {
                // Contexts that are already on are left alone. With a tree of A, B and C and a
                // failure in B, A stays on, and C is disposed unless it was on before.
                const Ref<SceneRoot> laterRoot = FindSceneRoot(*later, SceneRootType::Context);
                if (const Ref<SceneContext> waiting = laterRoot ? laterRoot->GetComponent<SceneContext>() : nullptr;
                    waiting && !laterRoot->IsActivated()) {
                    waiting->Dispose();
                }
            }
            const ProcessPtr failed = DeferredAsyncProcess::Create();
            failed->OnErrorOccured(context->WakeError(), true);
            return failed;
        }
    }
    // Done after the contexts are up, so that assets they have taken hold of are kept and only the
    // rest is let go.
    if (priority == LoadingPriority::High && _loadingSystem->IsMemoryLow()) {
        Assets::ReleaseUnreferenced();
    }
    return nullptr;
}

ProcessPtr LoadingSystem::SceneTreeActivator::PreloadSceneProcess(const SceneList& sceneTree) const {
    std::vector<ProcessPtr> processes;
    for (const SceneReferencePtr& scene : sceneTree) {
        processes.push_back(PreloadScene(scene));
    }
    return ParallelAsyncProcess::Create(processes);
}

void LoadingSystem::SceneTreeActivator::ActivateScene(const SceneReferencePtr& scene) const {
    // Goes through the tree in the order it was collected, the reverse of DeactivateScene. Main
    // roots that are already on are skipped.
    for (const SceneReferencePtr& member : CollectSceneTree(scene)) {
        if (const Ref<SceneRoot> root = FindSceneRoot(member, SceneRootType::Main); root && !root->IsActivated()) {
            root->Activate();
        }
    }
}

void LoadingSystem::SceneTreeActivator::DeactivateScene(const SceneReferencePtr& scene) const {
    const SceneList tree = CollectSceneTree(scene);
    // The context roots stay on, so the scene can be activated again without going through
    // InitSceneTree.
    std::for_each(tree.rbegin(), tree.rend(),
                  [&](const SceneReferencePtr& member) { DeactivateSceneRoots(member, true, false); });
}

void LoadingSystem::SceneTreeActivator::DisposeScene(const SceneReferencePtr& scene) const {
    DeactivateSceneRoots(scene, true, true);
}

void LoadingSystem::SceneTreeActivator::DisposeSceneTree(const SceneReferencePtr& scene) const {
    const SceneList tree = CollectSceneTree(scene);
    std::for_each(tree.rbegin(), tree.rend(), [&](const SceneReferencePtr& member) { DisposeScene(member); });
}

void LoadingSystem::SceneTreeActivator::FinalizeScenes(const SceneList& scenes, bool forceDispose) const {
    SceneList toDispose;
    for (const SceneReferencePtr& scene : scenes) {
        const auto* entry = _loadingSystem->FindEntry(scene);
        // The two ways differ in reach: a preserved scene is deactivated together with its parts,
        // while a disposed one is handled alone, so its parts go only if they are in the list
        // themselves. A scene without an entry cannot ask to be preserved and is disposed.
        if (!forceDispose && entry && entry->PreserveContextActive()) {
            DeactivateScene(scene);
        } else {
            toDispose.push_back(scene);
        }
    }
    const SceneDependenciesComparer comparer(*_loadingSystem->_dependenciesData, *_loadingSystem->_sceneAssetsDatabase);
    for (const SceneReferencePtr& scene : comparer.Sorted(toDispose)) {
        DisposeScene(scene);
    }
}

bool LoadingSystem::SceneTreeActivator::IsSceneActive(const SceneReferencePtr& scene) const {
    const Ref<SceneRoot> context = FindSceneRoot(scene, SceneRootType::Context);
    const Ref<SceneRoot> main = FindSceneRoot(scene, SceneRootType::Main);
    // A scene that is initialized and preloaded but not yet shown has its context on and its main
    // root off, and so is not active.
    return context && main && context->IsActivated() && main->IsActivated();
}

Ref<SceneRoot> LoadingSystem::SceneTreeActivator::FindSceneRoot(const SceneReferencePtr& scene,
                                                                SceneRootType type) const {
    // A scene that is being unloaded can still be open; asking the loader's record first leaves it
    // out.
    return _loadingSystem->IsSceneLoaded(scene) ? SceneUtils::FindSceneRoot(_loadingSystem->GetScene(scene), type)
                                                : nullptr;
}

ProcessPtr LoadingSystem::SceneTreeActivator::PreloadScene(const SceneReferencePtr& scene) const {
    const Ref<SceneRoot> context = FindSceneRoot(scene, SceneRootType::Context);
    const Ref<SceneRoot> main = FindSceneRoot(scene, SceneRootType::Main);
    // Null stands for nothing to preload: the context is not up, or the main root is missing or
    // already running.
    if (!context || !context->IsActivated() || !main || main->IsActivated()) {
        return nullptr;
    }
    const auto load = [main]() -> ProcessPtr {
        std::vector<ProcessPtr> processes;
        for (const Ref<ISceneLoadable>& loadable : main->GetComponentsInChildren<ISceneLoadable>(Inactive::Include)) {
            processes.push_back(loadable->Load());
        }
        return ParallelAsyncProcess::Create(processes);
    };
    // Its pictures are read while the loading screen still covers it, a page a frame, rather than all in the frame
    // that first shows it; after the loads, since they may place more.
    const auto preparePages = [main]() -> ProcessPtr {
        std::vector<ProcessPtr> processes;
        // The scene may have gone while the loads ran, so the root is checked again, and an empty
        // list ends the step.
        for (const std::shared_ptr<const Texture>& page : main ? PagesUnder(*main) : PagesList()) {
            processes.push_back(AsyncOperationProcess::Create([page] { return Graphics::PrepareAsync(page); }));
        }
        return ParallelAsyncProcess::Create(processes);
    };
    return SequentialAsyncProcess::Create({{load, 1}, {preparePages, 1}});
}

void LoadingSystem::SceneTreeActivator::DeactivateSceneRoots(const SceneReferencePtr& scene, bool deactivateMainRoot,
                                                             bool deactivateContextRoot) const {
    // The event goes out while the root is still on, and only if it was on, so a second call
    // raises nothing. The main root goes before the context, since the content may still use its
    // context while it shuts down.
    if (const Ref<SceneRoot> main = FindSceneRoot(scene, SceneRootType::Main);
        deactivateMainRoot && main && main->IsActivated()) {
        _loadingSystem->SceneDeactivating.Raise(scene);
        main->Deactivate();
    }
    if (const Ref<SceneRoot> context = FindSceneRoot(scene, SceneRootType::Context); deactivateContextRoot && context) {
        context->Deactivate();
    }
}

}
