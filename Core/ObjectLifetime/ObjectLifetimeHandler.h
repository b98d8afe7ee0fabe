#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/ObjectLifetime/IDisposable.h"
#include "Core/ObjectLifetime/IInitable.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {
class Context;
}

namespace Kestrane::Core::Runtime::inline ObjectLifetime {

/// Where a lifetime handler finds its objects: under every root of its scene, or under its own object.
enum class ObjectsCollectionType { Scene, Prefab };

/// Initialises a context's objects when it is enabled, and disposes them when it is disabled. A context on the same
/// object injects them first, wherever either is listed. Initialisation is ordered root by root; disposal over the
/// whole context.
class ObjectLifetimeHandler final : public BaseBehaviour {
public:
    static void Describe(Type<ObjectLifetimeHandler>& type);

    /// Registers and initialises a plain object, a component or a whole game object. One that arrives before the
    /// context has been initialised waits, and takes its turn with the rest.
    void InitObject(Ref<Object> object);
    /// Does nothing unless it is registered.
    void DisposeObject(Ref<IDisposable> disposable);
    /// Deactivates it, disposes its registered components and destroys it.
    void DisposeGameObject(Ref<GameObject> gameObject);
    /// The object will no longer be destroyed with this context.
    void RemoveFromContext(Ref<GameObject> gameObject);
    const std::vector<Ref<GameObject>>& InstantiatedObjects() const { return _instantiatedObjects; }

    void SetObjectsCollectionType(ObjectsCollectionType type) { _objectsCollectionType = type; }
    /// Collects the authored objects. Loading does this.
    void ResetSerializedData();
    void OnAfterDeserialize() override { ResetSerializedData(); }

private:
    friend class DependencyInjection::Context;

    void Awake() override { Initialize(); }
    void OnEnable() override { Initialize(); }
    void OnDisable() override;

    void Initialize();
    void DisposeHierarchy();
    /// Registers the object and returns what there is to initialise in it, in order.
    std::vector<Ref<IInitable>> Enroll(Ref<Object> object);
    void Register(const Ref<IDisposable>& disposable);
    void ForgetTheDestroyed();

    ObjectsCollectionType _objectsCollectionType = ObjectsCollectionType::Scene;
    std::vector<Ref<IInitable>> _serializedInitables;
    std::vector<Ref<IDisposable>> _serializedDisposables;
    bool _isCollected = false;
    bool _isInitialized = false;
    bool _wasDisposed = false;
    /// The value keeps a plain object alive until it has been disposed.
    OrderedMap<Ref<IDisposable>, std::shared_ptr<Object>> _disposables;
    std::vector<Ref<GameObject>> _instantiatedObjects;
    /// What arrived before initialisation.
    std::vector<Variant> _earlyObjects;
    std::size_t _nextSweepSize = 0;
};

}
