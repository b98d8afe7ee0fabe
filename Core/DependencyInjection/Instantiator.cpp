/*
 * Makes clones that are injected and initialised before they wake, and takes objects down again
 * through the context's lifetime handler. A clone is made asleep, placed, enrolled with the
 * container and the handler, and only then activated.
 */
#include "Core/DependencyInjection/Instantiator.h"

#include "Core/DependencyInjection/IManualObjectActivityHandler.h"
#include "Core/DependencyInjection/InstantiateHelper.h"
#include "Core/ObjectLifetime/ObjectLifetimeHandler.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

namespace {

bool IsActivityClaimed(const Ref<GameObject>& clone) {
    // Inactive components are included because the clone is still asleep. The first claim settles
    // it, and later handlers aren't asked.
    return std::ranges::any_of(clone->GetComponentsInChildren<IManualObjectActivityHandler>(Inactive::Include),
                               [&](const auto& handler) { return handler->IsHandled(clone); });
}

}

void Instantiator::InjectDependencies(DependencyContainer& container) {
    _container = &container;
    _objectLifetimeHandler = container.Resolve<ObjectLifetimeHandler>();
    // Optional, since only some contexts bind a default parent. Without one, clones given no
    // parent get a null one.
    _defaultParent = container.ResolveOptional<Transform>(DefaultParentId);
}

std::shared_ptr<Object> Instantiator::InstantiateObjectFromType(const TypeInfo& type) {
    return InstantiateObject(type.Create());
}

void Instantiator::Inject(Ref<Object> object) {
    _container->Inject(object);
}

void Instantiator::InitObject(Ref<Object> object) {
    _objectLifetimeHandler->InitObject(object);
}

void Instantiator::DisposeObject(Ref<IDisposable> disposable) {
    // A component is destroyed as well as disposed; any other object is only disposed.
    if (const Ref<Component> component = disposable.As<Component>()) {
        DisposeComponent(component);
    } else if (disposable && _objectLifetimeHandler) {
        _objectLifetimeHandler->DisposeObject(disposable);
    }
}

void Instantiator::DisposeComponent(Ref<Component> component, bool isImmediate) {
    // Disposed before it is destroyed. Once the handler is gone, only the destruction is left to
    // do.
    if (component && _objectLifetimeHandler) {
        _objectLifetimeHandler->DisposeObject(component.As<IDisposable>());
    }
    Destroy(component, isImmediate);
}

void Instantiator::DisposeGameObject(Ref<GameObject> gameObject) {
    // Once the context is gone, it has disposed everything that it knew.
    if (gameObject && _objectLifetimeHandler) {
        _objectLifetimeHandler->DisposeGameObject(gameObject);
    } else {
        Destroy(gameObject);
    }
}

void Instantiator::Destroy(Ref<SceneObject> object, bool isImmediate) {
    if (!object) {
        return;
    }
    if (isImmediate) {
        object->DestroyImmediate();
    } else {
        object->Destroy();
    }
}

// Turns an object or component into the game object to clone. A dead or empty id throws with the
// caller's parameter name, and an object that isn't in a scene fails in `Required`.
Ref<GameObject> Instantiator::OwnerOf(ObjectId original, const char* parameterName) {
    if (!original.IsAlive()) {
        throw ArgumentNullError(parameterName);
    }
    return Required(Cast<SceneObject>(original.Find())).GetGameObject();
}

Ref<GameObject> Instantiator::InstantiateInternal(Ref<GameObject> original, std::optional<Vector3> position,
                                                  std::optional<Quaternion> rotation, Ref<SceneObject> parent,
                                                  bool instantiateInWorldSpace) {
    // The copy of an inactive object sleeps until it has been injected and initialised.
    const bool wasActive = original->IsActiveSelf();
    // The clone copies this state, so none of its components wake before `Enroll`.
    original->SetActive(false);
    const Ref<Transform> placement = original->GetTransform();
    const Ref<GameObject> clone =
        original->Clone(position.value_or(placement->Position()), rotation.value_or(placement->Rotation()));
    // Restored before any game code runs, which might instantiate the same template again.
    original->SetActive(wasActive);

    // `Keep::World` leaves the clone where it was made, while `Keep::Local` keeps its local
    // values, so that it moves with the parent.
    clone->GetTransform()->SetParent(ParentOrDefault(parent), instantiateInWorldSpace ? Keep::World : Keep::Local);
    Enroll(clone);
    // Checked again because `Enroll` has run game code. The clone of an active template is
    // switched on here, and that of an inactive one stays off.
    if (clone && !IsActivityClaimed(clone)) {
        clone->SetActive(wasActive);
    }
    return clone;
}

// Clones an object without switching it off for a moment, as `Instantiate` does with an active
// template. The live object is first copied, the copy puts itself to sleep, and the real clone is
// made from that sleeping copy, so it comes back inactive.
Ref<GameObject> Instantiator::CloneLive(Ref<GameObject> original) {
    if (!original->IsActiveSelf()) {
        return Instantiate(original);
    }
    Ref<InstantiateHelper> helper = original->GetComponent<InstantiateHelper>();
    if (!helper) {
        helper = original->AddComponent<InstantiateHelper>();
    }
    // Only the copy may wake with the flag set: the original could be asleep under an inactive parent.
    helper->SetDeactivateOnAwake(true);
    const Ref<GameObject> copy = original->Clone();
    helper->SetDeactivateOnAwake(false);

    // The next clone copies this flag too, and would switch itself off when it is later activated.
    copy->GetComponent<InstantiateHelper>()->SetDeactivateOnAwake(false);
    const Ref<GameObject> clone = Instantiate(copy);
    // It served only as a template and was never enrolled.
    copy->Destroy();
    return clone;
}

// The object is neither injected nor initialised here. It is switched off before it gets its
// parent.
Ref<GameObject> Instantiator::CreateInactive(std::string name) const {
    const Ref<GameObject> gameObject = GameObject::Create(std::move(name));
    gameObject->SetActive(false);
    gameObject->GetTransform()->SetParent(ParentOrDefault(nullptr));
    return gameObject;
}

Ref<Transform> Instantiator::ParentOrDefault(const Ref<SceneObject>& parent) const {
    return parent ? parent->GetTransform() : Ref<Transform>(_defaultParent.Get());
}

void Instantiator::Enroll(const Ref<GameObject>& gameObject) {
    // Injection comes first because an `Init` may use what was injected, as `FPSCounter::Init`
    // does with its panel.
    _container->InjectGameObject(gameObject);
    InitObject(gameObject);
}

}
