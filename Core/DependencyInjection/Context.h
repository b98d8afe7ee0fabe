#pragma once

#include "Core/DependencyInjection/Instantiator.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

class DependencyInstaller;

/// Makes a group of root objects one unit of injection. As it wakes it runs its installers, binds its lifetime handler
/// and an instantiator, and injects everything under its roots. If any of that fails, it switches its own object off
/// and starts none of its objects.
class Context : public Component {
public:
    using ListMaker = Variant (*)(const std::vector<Ref<Object>>& components);

    static void Describe(Type<Context>& type);

    /// Throws `NullReferenceError` until it has woken.
    DependencyContainer& Container() const { return Required(_container); }
    const std::shared_ptr<Instantiator>& GetInstantiator() const { return _instantiator; }
    Ref<ObjectLifetimeHandler> GetObjectLifetimeHandler() const { return _objectLifetimeHandler; }
    bool IsInitialized() const { return _isInitialized; }
    /// What it runs as it wakes, in this order.
    const std::vector<Ref<DependencyInstaller>>& Installers() const { return _installers; }
    /// Why its wake-up failed, or null.
    const std::exception_ptr& WakeError() const { return _wakeError; }
    virtual const std::vector<Ref<GameObject>>& RootObjects() const = 0;

    /// Binds a handle, a pointer or a value as `TContract`, or else as its own type.
    template <class TContract = void, class T>
    void BindInstance(const T& instance, BindingId id = {}) {
        if constexpr (!std::is_void_v<TContract>) {
            BindInstance(typeid(TContract), instance, std::move(id));
        } else if constexpr (ObjectHandle<T>::value) {
            BindInstance(typeid(typename ObjectHandle<T>::Target), instance, std::move(id));
        } else {
            BindInstance(typeid(T), instance, std::move(id));
        }
    }

    void BindInstance(const std::type_info& contract, const Variant& instance, BindingId id);

    /// Binds the first `T` under the roots, which is looked for when it is first resolved.
    template <class T>
    void BindSceneComponent(BindingId id = {}) {
        BindSceneComponent(SeedOf<T>, std::move(id));
    }

    /// Binds every `T` under the roots as a `std::vector<Ref<T>>`, which is fixed when it is first resolved.
    template <class T>
    void BindSceneComponentList(BindingId id = {}) {
        const ListMaker makeList = [](const std::vector<Ref<Object>>& components) {
            std::vector<Ref<T>> list;
            list.reserve(components.size());
            for (const Ref<Object>& component : components) {
                list.push_back(component.As<T>());
            }
            return Variant(list);
        };
        BindSceneComponentList(typeid(std::vector<Ref<T>>), SeedOf<T>, makeList, std::move(id));
    }

    /// Has a plain object or an asset injected after the roots. Only an installer is early enough.
    void QueueForInject(const Variant& object);
    void InjectGameObject(Ref<GameObject> gameObject) const;

protected:
    virtual std::vector<std::shared_ptr<DependencyContainer>> GetParentContainers() = 0;
    /// Runs the installers.
    virtual void InstallBindings();
    void Awake() override;

private:
    void BindSceneComponent(const TypeSeed& type, BindingId id);
    void BindSceneComponentList(const std::type_info& contract, const TypeSeed& type, ListMaker makeList, BindingId id);
    void Install();
    void Inject();
    /// Lets go of all it was given, and keeps everything on and under its object from starting.
    void GiveUp();

    std::vector<Ref<DependencyInstaller>> _installers;
    std::vector<Variant> _injectionQueue;
    std::shared_ptr<DependencyContainer> _container;
    std::shared_ptr<Instantiator> _instantiator;
    Ref<ObjectLifetimeHandler> _objectLifetimeHandler;
    bool _isInitialized = false;
    std::exception_ptr _wakeError;
};

}
