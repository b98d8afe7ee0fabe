#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/Types/TypeInfo.h"

#include <span>

namespace Kestrane::Engine {

/// Which cameras see an object.
enum class Layer { Default, Interface, Room, Offscreen };

/// A named node of a scene or a template, with a transform and any other components.
class GameObject final : public SceneObject {
public:
    static void Describe(Type<GameObject>& type);

    /// A new, active root of the active scene. `T` may be `RectTransform`.
    template <class T = Transform>
    static Ref<GameObject> Create(std::string name = "GameObject") {
        return Create(std::move(name), TypeOf<T>(), nullptr);
    }
    /// A new root of `scene`, or of the active scene.
    static Ref<GameObject> Create(std::string name, const TypeInfo& transformType, Scene* scene);

    /// A deep copy with the same name and local placement, under `parent` or as a root of the active scene.
    /// References inside the original point inside the copy. If it is active it has woken when this returns.
    Ref<GameObject> Clone(Ref<Transform> parent = nullptr) const;
    /// The same, placed in the world before it wakes.
    Ref<GameObject> Clone(Vector3 position, Quaternion rotation, Ref<Transform> parent = nullptr) const;

    void SetName(std::string name) { _name = std::move(name); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    /// Marks of the tools that look at a scene; the engine only keeps them.
    int HideFlags() const { return _hideFlags; }
    void SetHideFlags(int flags) { _hideFlags = flags; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Never true for a template.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Activating wakes and enables one component at a time: its own in order, then each child depth first.
    /// Deactivating disables each child's, then its own.
    void SetActive(bool active);

    Ref<Scene> GetScene() const { return _scene; }
    bool IsTemplate() const;

    /// On an active object the new component has woken when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(std::shared_ptr<Component>(static_cast<Component*>(new T()))).template As<T>();
    }
    Ref<Component> AddComponent(const TypeInfo& type);
    Ref<Component> FindComponent(const TypeInfo& type) const;
    /// In order, the transform first. Walk this only while no game code runs; `GetComponents` gives a copy.
    std::span<const std::shared_ptr<Component>> Components() const { return _components; }

private:
    friend class Component;
    friend class HierarchyReader;
    friend class RectTransform;
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend class World;

    GameObject() = default;

    /// A root that nothing has woken: it stays asleep until `RefreshActivity`.
    static GameObject& CreateAsleep(std::string name, const TypeInfo& transformType, Scene& scene);
    GameObject& CloneAsleep(Ref<Transform> parent) const;
    GameObject& CopyStructure(Scene& scene, CloneMap& clones) const;

    Ref<Component> AddComponent(std::shared_ptr<Component> component);
    Component& Attach(std::shared_ptr<Component> component);
    bool Walk(Reach reach, Inactive inactive, Visitor visit, void* result) const;
    /// Calls a callback of every woken component, if the object is active.
    void Send(void (Component::*callback)()) const;

    void RefreshActivity();
    void UpdateActivityFlags(bool isParentActive, std::vector<Ref<Component>>& changed);
    void SetScene(Scene& scene);

    std::string _name;
    std::vector<std::shared_ptr<Component>> _components;
    Ref<Scene> _scene;
    /// An object owns itself until it is destroyed.
    std::shared_ptr<GameObject> _self;
    Layer _layer = Layer::Default;
    int _hideFlags = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isEnding = false;
};

}
