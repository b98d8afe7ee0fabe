#pragma once

#include "Engine/Content/AsyncOperation.h"
#include "Engine/Scene/Scene.h"

namespace Kestrane::Engine {

enum class LoadSceneMode { Single, Additive };

/// A scene on its way in. It fails if the file is missing or wrong, and then leaves nothing behind.
class SceneLoad final : public AsyncOperation {
public:
    SceneLoad(std::string path, LoadSceneMode mode) : _path(std::move(path)), _mode(mode) {}

    Ref<Scene> GetScene() const { return _scene; }

private:
    void Run() override;
    bool IsHeavy() const override { return true; }

    std::string _path;
    LoadSceneMode _mode;
    Ref<Scene> _scene;
};

/// The open scenes.
class SceneManager {
public:
    /// In the order they were opened.
    static std::vector<Ref<Scene>> Scenes();
    static Ref<Scene> FindByPath(std::string_view path);
    static Ref<Scene> FindByName(std::string_view name);

    /// Where new root objects go. With no scene open, they go among the objects that survive loads.
    static Ref<Scene> ActiveScene();
    static void SetActiveScene(Ref<Scene> scene);

    static Ref<Scene> CreateScene(std::string name);
    /// Reads the scene and wakes its active objects; `Single` unloads all others in between. Throws `ContentError`.
    static Ref<Scene> Load(const std::string& path, LoadSceneMode mode = LoadSceneMode::Additive);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string path, LoadSceneMode mode = LoadSceneMode::Additive);
    /// Deactivates all its roots, last first, and then destroys them.
    static void Unload(Ref<Scene> scene);
    static std::shared_ptr<AsyncOperation> UnloadAsync(Ref<Scene> scene);

    /// Makes the object a root that no scene load or unload touches.
    static void KeepAcrossLoads(Ref<GameObject> object);
    /// Where those objects are. It is not among `Scenes`.
    static Ref<Scene> PersistentScene();

    /// Over the objects that survive loads, and then every open scene.
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const Ref<GameObject>& root : AllRoots(inactive)) {
            const auto components = root->GetComponentsInChildren<T>(inactive);
            found.insert(found.end(), components.begin(), components.end());
        }
        return found;
    }

    template <class T>
    static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
        for (const Ref<GameObject>& root : AllRoots(inactive)) {
            if (const Ref<T> found = root->GetComponentInChildren<T>(inactive)) {
                return found;
            }
        }
        return nullptr;
    }

    static std::vector<Ref<GameObject>> AllRoots(Inactive inactive);
};

}
