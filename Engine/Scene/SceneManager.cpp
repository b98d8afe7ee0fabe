/*
 * Opens, finds and closes scenes through the `World`, which holds the open ones. `Load` and
 * `Unload` do their work at once; the async forms put an operation on the `LoadingQueue`, and its
 * `Run` calls the same two functions. Loading reads the new scene first, then unloads the others
 * if asked, and wakes the new objects last.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Content/HierarchyReader.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Kestrane::Engine {
namespace {

class SceneUnload final : public AsyncOperation {
public:
    explicit SceneUnload(Ref<Scene> scene) : _scene(scene) {}

private:
    void Run() override { SceneManager::Unload(_scene); }
    bool IsHeavy() const override { return true; }

    // The scene may be closed before this operation runs; `Unload` then does nothing.
    Ref<Scene> _scene;
};

Ref<Scene> FindOpenScene(std::string_view text, const std::string& (Scene::*property)() const) {
    const auto& scenes = World::Instance().OpenScenes();
    // With duplicate names the first open scene wins; without a match the result is null.
    const auto found = std::ranges::find(scenes, text, property);
    return found == scenes.end() ? nullptr : found->get();
}

}

void SceneLoad::Run() {
    _scene = SceneManager::Load(_path, _mode);
}

std::vector<Ref<Scene>> SceneManager::Scenes() {
    const auto& scenes = World::Instance().OpenScenes();
    return {scenes.begin(), scenes.end()};
}

Ref<Scene> SceneManager::FindByPath(std::string_view path) {
    return FindOpenScene(path, &Scene::Path);
}

Ref<Scene> SceneManager::FindByName(std::string_view name) {
    return FindOpenScene(name, &Scene::Name);
}

Ref<Scene> SceneManager::ActiveScene() {
    return &World::Instance().ActiveScene();
}

void SceneManager::SetActiveScene(Ref<Scene> scene) {
    if (!scene || !scene->IsLoaded()) {
        throw ArgumentError("Only a loaded scene can be made active.", "scene");
    }
    World::Instance().SetActiveScene(scene);
}

Ref<Scene> SceneManager::CreateScene(std::string name) {
    Scene& scene = World::Instance().OpenScene(std::move(name));
    scene._isLoaded = true;
    return &scene;
}

Ref<Scene> SceneManager::Load(const std::string& path, LoadSceneMode mode) {
    // Taken before the new scene opens, so that `Single` mode does not unload the scene it has
    // just read.
    const std::vector<Ref<Scene>> others = Scenes();
    Scene& scene = World::Instance().OpenScene(path);
    try {
        HierarchyReader::ReadScene(scene);
    } catch (const std::exception&) {
        // A failed read removes the partly read scene and leaves the others open, since none is
        // unloaded until reading has succeeded.
        World::Instance().CloseScene(scene);
        throw;
    }
    if (mode == LoadSceneMode::Single) {
        // Last opened goes first in the list's reverse order, and `Unload` passes over any scene
        // that is no longer loaded.
        std::for_each(others.rbegin(), others.rend(), &Unload);
        World::Instance().SetActiveScene(&scene);
    }
    // Set before the roots wake, so that an `Awake` may already pass this scene to
    // `SetActiveScene`, which rejects one that is not loaded.
    scene._isLoaded = true;
    for (const Ref<GameObject>& root : scene.RootObjects()) {
        root->RefreshActivity();
    }
    return &scene;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string path, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>(std::move(path), mode);
    LoadingQueue::Add(load);
    return load;
}

void SceneManager::Unload(Ref<Scene> scene) {
    // The persistent scene is never closed here, so objects given to `KeepAcrossLoads` survive a
    // `Single` load.
    if (scene && scene->IsLoaded() && scene != PersistentScene()) {
        World::Instance().CloseScene(*scene);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(Ref<Scene> scene) {
    auto unload = std::make_shared<SceneUnload>(scene);
    LoadingQueue::Add(unload);
    return unload;
}

void SceneManager::KeepAcrossLoads(Ref<GameObject> object) {
    object->GetTransform()->SetParent(nullptr);
    // The order matters: the object leaves the root list of its old scene while it still refers to
    // that scene, and joins the new scene's list only after `SetScene`.
    object->GetTransform()->Unlink();
    object->SetScene(World::Instance().PersistentScene());
    object->GetTransform()->Link(nullptr);
}

Ref<Scene> SceneManager::PersistentScene() {
    return &World::Instance().PersistentScene();
}

std::vector<Ref<GameObject>> SceneManager::AllRoots(Inactive inactive) {
    std::vector<Ref<GameObject>> roots = PersistentScene()->RootObjects();
    for (const auto& scene : World::Instance().OpenScenes()) {
        std::ranges::copy(scene->RootObjects(), std::back_inserter(roots));
    }
    // Testing roots is enough, as nothing below an inactive root can be active.
    if (inactive == Inactive::Skip) {
        std::erase_if(roots, [](const Ref<GameObject>& root) { return !root->IsActiveInHierarchy(); });
    }
    return roots;
}

}
