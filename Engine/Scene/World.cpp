/*
 * Keeps the scenes and runs the lives of the components in them. An enabled component waits for
 * `RunStarts`, then joins one list for each kind of tick, which `Tick` walks. Endings are queued
 * for `RunDestruction` or carried out at once; either way the graveyard holds what has ended until
 * `RunDestruction` clears it, so pointers still in use on the stack stay valid. Callbacks can
 * enable, disable or destroy others at any point, so the loops go by index, over copies, or look
 * again each time.
 */
#include "Engine/Scene/World.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"

#include <algorithm>

namespace Kestrane::Engine {

// Neither scene joins `_scenes`, so the search for a loaded scene in `ActiveScene` passes both by.
World::World() : _persistent(new Scene("Persistent")), _templates(new Scene("Templates")) {
    _persistent->_isLoaded = true;
    _templates->_holdsTemplates = true;
}

// Buries everything directly, so no component is told. `Bury` does not touch the list of roots,
// which can therefore be walked as it is.
World::~World() {
    _scenes.push_back(_persistent);
    _scenes.push_back(_templates);
    for (const auto& scene : _scenes) {
        for (Transform* root : scene->_roots) {
            Bury(*root->GetGameObject());
        }
    }
}

World& World::Instance() {
    return Services::Get<World>();
}

// Prefers the chosen scene while it is loaded, then the first loaded one in opening order, then
// the persistent scene.
Scene& World::ActiveScene() const {
    if (_activeScene && _activeScene->IsLoaded()) {
        return *_activeScene;
    }
    const auto loaded = std::ranges::find_if(_scenes, &Scene::IsLoaded);
    return loaded == _scenes.end() ? *_persistent : **loaded;
}

Scene& World::OpenScene(std::string path) {
    return *_scenes.emplace_back(new Scene(std::move(path)));
}

void World::CloseScene(Scene& scene) {
    // Cleared first, so that callbacks run by `EmptyScene` no longer get this scene as the active
    // one.
    scene._isLoaded = false;
    EmptyScene(scene);
    scene.MarkDestroyed();
    // The graveyard takes its share before `_scenes` gives one up, which keeps `scene` valid to
    // the end.
    _graveyard.push_back(Shared(&scene));
    std::erase(_scenes, Shared(&scene));
}

void World::EmptyScene(Scene& scene) {
    const std::vector<Ref<GameObject>> roots = scene.RootObjects();
    std::for_each(roots.rbegin(), roots.rend(), [](const Ref<GameObject>& root) { root->SetActive(false); });
    // Looks at the last root afresh each time, because callbacks may add or remove roots.
    while (!scene._roots.empty()) {
        Transform& root = *scene._roots.back();
        if (root.GetGameObject()->_isEnding) {
            root.Unlink();  // Its destruction is further up the stack, and will finish the job.
        } else {
            DestroyObject(*root.GetGameObject());
        }
    }
}

// One that is disabled and enabled again before its start is queued twice, but `_hasStarted` lets
// only the first entry through.
void World::OnEnabled(Component& component) {
    if (component._hasStarted) {
        StartTicking(component);
    } else {
        _toStart.emplace_back(&component);
    }
}

void World::OnDisabled(Component& component) {
    for (std::size_t kind = 0; kind < _tickLists.size(); ++kind) {
        StopTicking(component, static_cast<TickKind>(kind));
    }
}

void World::StartTicking(Component& component) {
    for (std::size_t kind = 0; kind < _tickLists.size(); ++kind) {
        if (component._tickIndices[kind] == Component::NotTicking) {
            component._tickIndices[kind] = static_cast<std::int32_t>(_tickLists[kind].components.size());
            _tickLists[kind].components.push_back(&component);
        }
    }
}

// Leaves a gap instead of erasing, so a walk in progress and the other indices stay right. When B
// leaves A, B, C, the list is A, null, C; after the next walk C moves from index 2 to 1.
void World::StopTicking(Component& component, TickKind kind) {
    std::int32_t& index = component._tickIndices[static_cast<std::size_t>(kind)];
    if (index >= 0) {
        TickList& list = _tickLists[static_cast<std::size_t>(kind)];
        list.components[std::exchange(index, Component::NotTicking)] = nullptr;
        ++list.gaps;
    }
}

void World::RunStarts() {
    // By index, because a `Start` may enable more components.
    for (std::size_t index = 0; index < _toStart.size(); ++index) {  // NOLINT(modernize-loop-convert)
        Component* component = _toStart[index].Get();
        if (component && component->_isLive && !component->_hasStarted) {
            component->_hasStarted = true;
            // Joins the lists before `Start` runs, so that a component which disables itself there
            // is taken out again.
            StartTicking(*component);
            Log::Guard(component, [component] { component->Start(); });
        }
    }
    _toStart.clear();
}

void World::Tick(TickKind kind) {
    switch (kind) {
        case TickKind::FixedUpdate: TickAll<&Component::FixedUpdate>(kind); break;
        case TickKind::Update: TickAll<&Component::Update>(kind); break;
        case TickKind::LateUpdate: TickAll<&Component::LateUpdate>(kind); break;
        case TickKind::Gui: TickAll<&Component::OnGUI>(kind); break;
    }
}

template <void (Component::*Callback)()>
void World::TickAll(TickKind kind) {
    TickList& list = _tickLists[static_cast<std::size_t>(kind)];
    // Components enabled during the walk wait for the next one, and may move the list as they join it.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = list.components.size(); index < count; ++index) {
        if (Component* component = list.components[index]) {
            Log::Guard(component, [component] { (component->*Callback)(); });
        }
    }
    // Closes the gaps only after the walk, and then renumbers, since `StopTicking` finds its entry
    // by the stored index.
    if (std::exchange(list.gaps, 0) > 0) {
        std::erase(list.components, nullptr);
        for (std::size_t index = 0; index < list.components.size(); ++index) {
            list.components[index]->_tickIndices[static_cast<std::size_t>(kind)] = static_cast<std::int32_t>(index);
        }
    }
}

void World::DestroyNow(SceneObject& object) {
    if (auto* gameObject = Cast<GameObject>(&object)) {
        DestroyObject(*gameObject);
    } else {
        DestroyComponent(static_cast<Component&>(object));
    }
}

// What callbacks add to the queue is ended in the same run. The graveyard is cleared last, when no
// destruction from this loop is still using its objects.
void World::RunDestruction() {
    for (std::size_t index = 0; index < _toDestroy.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (SceneObject* object = _toDestroy[index].Get()) {
            DestroyNow(*object);
        }
    }
    _toDestroy.clear();
    _graveyard.clear();
}

void World::DestroyObject(GameObject& object) {
    // Stops a callback that destroys the same object again from starting over.
    if (std::exchange(object._isEnding, true)) {
        return;
    }
    object.RefreshActivity();
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        // A callback may have rescued a child by moving it elsewhere.
        if (component && component->GetTransform()->IsChildOf(*object.GetTransform())) {
            SendDestroy(*component);
        }
    }
    if (object.IsDestroyed()) {
        return;  // A callback destroyed an ancestor, and this object with it.
    }
    // Read before `Unlink`, which clears it.
    const Ref<Transform> parent = object.GetTransform()->Parent();
    object.GetTransform()->Unlink();
    Bury(object);
    if (parent) {
        parent->GetGameObject()->Send(&Component::OnTransformChildrenChanged);
    }
}

// Tells the component while it is still whole, and only then marks it and takes it from its
// object.
void World::DestroyComponent(Component& component) {
    if (component.GetTransform() == &component) {
        throw InvalidOperationError("A transform cannot be destroyed without its object: " + component.ToString());
    }
    if (component._isEnding) {
        return;
    }
    SendDestroy(component);
    component.MarkDestroyed();
    _graveyard.push_back(Shared(&component));
    std::erase(component.GetGameObject()->_components, Shared(&component));
}

// The flag lets the notice go out once at most. A component that never woke gets no `OnDestroy`.
void World::SendDestroy(Component& component) {
    if (!std::exchange(component._isEnding, true)) {
        component.Refresh();
        if (component._isAwake) {
            Log::Guard(&component, [&component] { component.OnDestroy(); });
        }
    }
}

// Ends a whole subtree, children first, without calling `OnDestroy`. The flags are set here too,
// because the destructor comes without `SendDestroy`.
void World::Bury(GameObject& object) {
    for (Transform* child : std::exchange(object.GetTransform()->_children, {})) {
        child->_parent = nullptr;
        Bury(*child->GetGameObject());
    }
    for (const auto& component : object._components) {
        component->_isEnding = true;
        component->MarkDestroyed();
    }
    object._isEnding = true;
    object.MarkDestroyed();
    // The object's hold on itself moves to the graveyard, which from here on keeps it in memory.
    _graveyard.push_back(std::move(object._self));
}

}
