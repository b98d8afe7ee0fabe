#pragma once

#include "Engine/Scene/Scene.h"

namespace Kestrane::Engine {

/// The engine's own books on scene objects: which scenes there are, who is called each frame, who is about to end.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Instance();

    Scene& PersistentScene() const { return *_persistent; }
    Scene& TemplateScene() const { return *_templates; }
    const std::vector<std::shared_ptr<Scene>>& OpenScenes() const { return _scenes; }
    Scene& ActiveScene() const;
    void SetActiveScene(Ref<Scene> scene) { _activeScene = scene; }
    Scene& OpenScene(std::string path);
    void CloseScene(Scene& scene);
    /// Deactivates every root, last first, so that all are disabled while their collaborators live; then ends them.
    void EmptyScene(Scene& scene);

    void OnEnabled(Component& component);
    void OnDisabled(Component& component);
    void StopTicking(Component& component, TickKind kind);
    void RunStarts();
    void Tick(TickKind kind);

    void DestroyLater(SceneObject& object) { _toDestroy.emplace_back(&object); }
    void DestroyNow(SceneObject& object);
    /// Ends what is due, and then frees all that has ended.
    void RunDestruction();

private:
    struct TickList {
        std::vector<Component*> components;
        std::size_t gaps = 0;
    };

    void StartTicking(Component& component);
    template <void (Component::*Callback)()>
    void TickAll(TickKind kind);

    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    static void SendDestroy(Component& component);
    void Bury(GameObject& object);

    std::shared_ptr<Scene> _persistent;
    std::shared_ptr<Scene> _templates;
    std::vector<std::shared_ptr<Scene>> _scenes;
    Ref<Scene> _activeScene;

    std::vector<Ref<Component>> _toStart;
    std::array<TickList, Component::TickKindCount> _tickLists;
    std::vector<Ref<SceneObject>> _toDestroy;
    std::vector<std::shared_ptr<Object>> _graveyard;
};

}
