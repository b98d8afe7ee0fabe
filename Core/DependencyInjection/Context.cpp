/*
 * Builds a context's container as the context wakes, in a fixed order: installers, own services,
 * binding initialisation, then injection of the roots and the queued objects. Only after that does
 * the lifetime handler start the objects, so they find their dependencies in place.
 */
#include "Core/DependencyInjection/Context.h"

#include "Core/DependencyInjection/DependencyInstaller.h"
#include "Core/DependencyInjection/SceneComponentBindings.h"
#include "Core/ObjectLifetime/ObjectLifetimeHandler.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

void Context::Describe(Type<Context>& type) {
    type.Is<Component>().Field("_installers", &Context::_installers);
}

void Context::BindInstance(const std::type_info& contract, const Variant& instance, BindingId id) {
    Container().AddBinding(contract, std::make_shared<InstanceBinding>(instance, std::move(id)));
}

void Context::BindSceneComponent(const TypeSeed& type, BindingId id) {
    Container().AddBinding(*type.rtti, std::make_shared<SceneComponentBinding>(this, type, std::move(id)));
}

void Context::BindSceneComponentList(const std::type_info& contract, const TypeSeed& type, ListMaker makeList,
                                     BindingId id) {
    Container().AddBinding(contract, std::make_shared<SceneComponentListBinding>(this, type, makeList, std::move(id)));
}

void Context::QueueForInject(const Variant& object) {
    _injectionQueue.push_back(OwnUnlessInScene(object));
}

void Context::InjectGameObject(Ref<GameObject> gameObject) const {
    Container().InjectGameObject(gameObject);
}

void Context::Awake() {
    try {
        // Must exist before `Install`, as the installers bind through `Container()`, which throws
        // while this is null.
        _container = std::make_shared<DependencyContainer>(GetParentContainers());
        Install();
        Inject();
        _isInitialized = true;
    } catch (...) {
        _wakeError = std::current_exception();
        GiveUp();
        throw;
    }
    // The lifetime handler beside it waits for this, whichever of the two is listed first.
    if (const Ref<ObjectLifetimeHandler> handler = GetComponent<ObjectLifetimeHandler>()) {
        // Outside the `try`: an exception from here neither sets `_wakeError` nor calls `GiveUp`.
        handler->Initialize();
    }
}

void Context::GiveUp() {
    _injectionQueue.clear();
    _instantiator = nullptr;
    _objectLifetimeHandler = nullptr;
    _container = nullptr;
    // The components that come after it on its object, and everything under it, have not woken yet; now they won't.
    GetGameObject()->SetActive(false);
}

void Context::InstallBindings() {
    for (const Ref<DependencyInstaller>& installer : _installers) {
        if (installer) {
            installer->InstallBindings(*this);
        }
    }
}

void Context::Install() {
    // The first binding of a type and id wins, so what an installer binds takes precedence over
    // the context's own bindings below.
    InstallBindings();
    _objectLifetimeHandler = GetComponent<ObjectLifetimeHandler>();
    // Without a handler on the object this binds null, which still counts as an answer and hides a
    // parent's handler.
    BindInstance(_objectLifetimeHandler);
    _instantiator = std::make_shared<Instantiator>();
    // Needs the lifetime handler to be bound already, because the instantiator resolves it here.
    _container->Inject(_instantiator);
    BindInstance(_instantiator);
    _container->InitBindings();
}

void Context::Inject() {
    // A copy, so injected code may change the list of roots during the loop.
    for (const Ref<GameObject>& root : std::vector(RootObjects())) {
        if (root) {
            InjectGameObject(root);
        }
    }
    // An error here fails the whole wake-up, whereas a component's is logged. Objects queued
    // during this loop land in the emptied queue and aren't injected by it.
    for (const Variant& object : std::exchange(_injectionQueue, {})) {
        _container->Inject(object.HeldObject());
    }
}

}
