#pragma once

#include "Core/DependencyInjection/IInjectable.h"
#include "Core/ObjectLifetime/IDisposable.h"

namespace Kestrane::Core::Runtime::inline ObjectLifetime {
class ObjectLifetimeHandler;
}

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// Makes and ends objects at run time so that they behave like authored ones: injected, initialised and only then
/// woken, and disposed with this context at the latest.
///
/// An original is a game object or one of its components, and the result is the clone's of the same kind. A parent is
/// a game object or any component of it; none means the context's default parent.
class Instantiator final : public Object, public virtual IInjectable {
public:
    static constexpr const char* DefaultParentId = "InstantiatorDefaultParentTransform";

    void InjectDependencies(DependencyContainer& container) override;

    /// Without `instantiateInWorldSpace`, the position becomes the clone's local one.
    template <class T>
    Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = {}, bool instantiateInWorldSpace = true) {
        return PartOf<T>(InstantiateInternal(ObjectOf(original), {}, {}, parent, instantiateInWorldSpace));
    }

    template <class T>
    Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Ref<SceneObject> parent = {},
                       bool instantiateInWorldSpace = true) {
        return PartOf<T>(InstantiateInternal(ObjectOf(original), position, {}, parent, instantiateInWorldSpace));
    }

    template <class T>
    Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, Ref<SceneObject> parent = {}) {
        return PartOf<T>(InstantiateInternal(ObjectOf(original), position, rotation, parent, true));
    }

    /// Every `T` on the clone's root.
    template <class T>
    std::vector<Ref<T>> InstantiateForComponents(const Ref<T>& original) {
        return Instantiate(ObjectOf(original))->template GetComponents<T>();
    }

    /// Clones an object without switching it off. The clone is inactive.
    template <class T>
    Ref<T> CloneGameObject(const Ref<T>& original) {
        return PartOf<T>(CloneLive(ObjectOf(original)));
    }

    template <class T>
    Ref<T> InstantiateComponentOnNewGameObject() {
        const Ref<GameObject> gameObject = CreateInactive(ShortTypeName(typeid(T)));
        const Ref<T> component = gameObject->AddComponent<T>();
        Enroll(gameObject);
        gameObject->SetActive(true);
        return component;
    }

    /// Injects and initialises a plain object. The context keeps it alive only if it is disposable.
    template <class T>
    std::shared_ptr<T> InstantiateObject(std::shared_ptr<T> instance) {
        Inject(AsObject(instance.get()));
        InitObject(AsObject(instance.get()));
        return instance;
    }

    template <class T>
    std::shared_ptr<T> InstantiateObject() {
        return InstantiateObject(std::make_shared<T>());
    }

    std::shared_ptr<Object> InstantiateObjectFromType(const TypeInfo& type);
    void Inject(Ref<Object> object);
    void InitObject(Ref<Object> object);

    // Each of these does nothing for an empty or destroyed handle.
    /// A component is also destroyed, without its game object.
    void DisposeObject(Ref<IDisposable> disposable);
    void DisposeComponent(Ref<Component> component, bool isImmediate = false);
    void DisposeGameObject(Ref<GameObject> gameObject);
    static void Destroy(Ref<SceneObject> object, bool isImmediate = false);

private:
    template <class T>
    static Ref<GameObject> ObjectOf(const Ref<T>& original) {
        return OwnerOf(original.Identity(), std::is_same_v<T, GameObject> ? "gameObject" : "prefabComponent");
    }

    template <class T>
    static Ref<T> PartOf(const Ref<GameObject>& clone) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return clone;
        } else {
            return clone->GetComponent<T>();
        }
    }

    static Ref<GameObject> OwnerOf(ObjectId original, const char* parameterName);
    Ref<GameObject> InstantiateInternal(Ref<GameObject> original, std::optional<Vector3> position,
                                        std::optional<Quaternion> rotation, Ref<SceneObject> parent,
                                        bool instantiateInWorldSpace);
    Ref<GameObject> CloneLive(Ref<GameObject> original);
    Ref<GameObject> CreateInactive(std::string name) const;
    Ref<Transform> ParentOrDefault(const Ref<SceneObject>& parent) const;
    void Enroll(const Ref<GameObject>& gameObject);

    Ref<DependencyContainer> _container;
    Ref<ObjectLifetimeHandler> _objectLifetimeHandler;
    Ref<Transform> _defaultParent;
};

}
