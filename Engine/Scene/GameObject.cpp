/*
 * Builds, clones and searches trees of objects, and carries changes of activity down them. New
 * objects and clones are assembled asleep: their structure, fields and parent are settled first,
 * and `RefreshActivity` then wakes them in one go. That call updates the flags of the whole
 * subtree before it lets any component react, since a reaction may run game code that changes the
 * tree.
 */
#include "Engine/Scene/GameObject.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/World.h"
#include "Engine/Types/Type.h"

#include <algorithm>

namespace Kestrane::Engine {
namespace {

// Lists components depth first, an object's own before its children's. `CloneAsleep` depends on
// this fixed order to pair originals with copies by index.
void CollectTree(const GameObject& object, std::vector<Component*>& components) {
    for (const auto& component : object.Components()) {
        components.push_back(component.get());
    }
    for (const Transform* child : object.GetTransform()->LiveChildren()) {
        CollectTree(*child->GetGameObject(), components);
    }
}

}

KESTRANE_TYPE(GameObject);

void GameObject::Describe(Type<GameObject>& type) {
    type.Method("SetActive", &GameObject::SetActive);
}

Ref<GameObject> GameObject::Create(std::string name, const TypeInfo& transformType, Scene* scene) {
    GameObject& object = CreateAsleep(std::move(name), transformType, scene ? *scene : World::Instance().ActiveScene());
    object.RefreshActivity();
    return &object;
}

GameObject& GameObject::CreateAsleep(std::string name, const TypeInfo& transformType, Scene& scene) {
    const std::shared_ptr<Transform> transform = Cast<Transform>(transformType.Create());
    const std::shared_ptr<GameObject> object(new GameObject);
    // The local pointer dies on return, so without this self-reference the returned object would
    // be gone.
    object->_self = object;
    object->_name = std::move(name);
    object->_scene = &scene;
    // Must be set, like the transform below, before `Attach`, which copies both into the
    // component.
    object->_gameObject = object;
    object->_transform = &Required(transform);
    object->Attach(transform);
    transform->Link(nullptr);
    return *object;
}

Ref<GameObject> GameObject::Clone(Ref<Transform> parent) const {
    GameObject& clone = CloneAsleep(parent);
    clone.RefreshActivity();
    return &clone;
}

Ref<GameObject> GameObject::Clone(Vector3 position, Quaternion rotation, Ref<Transform> parent) const {
    GameObject& clone = CloneAsleep(parent);
    // Placed while still asleep, so `Awake` and `OnEnable` already see the final position.
    clone._transform->SetPosition(position);
    clone._transform->SetRotation(rotation);
    clone.RefreshActivity();
    return &clone;
}

// Works in two passes. `CopyStructure` first creates every object and component and records each
// pair in `clones`; only then are fields copied, when a reference to any part of the original can
// be turned into one to its copy.
GameObject& GameObject::CloneAsleep(Ref<Transform> parent) const {
    CloneMap clones;
    GameObject& clone = CopyStructure(World::Instance().ActiveScene(), clones);

    std::vector<Component*> originals;
    std::vector<Component*> copies;
    CollectTree(*this, originals);
    CollectTree(clone, copies);
    for (std::size_t index = 0; index < copies.size(); ++index) {
        clones.CopyFields(*copies[index], *originals[index]);
    }
    if (parent) {
        // `CreateAsleep` linked the copy as a root of the active scene, so it has to leave that
        // place before it joins the parent.
        clone._transform->Unlink();
        clone._transform->Link(parent.Get());
    }
    // Runs after all fields are copied and the parent is set, so a component may look at the rest
    // of the copy here.
    for (Component* copy : copies) {
        Log::Guard(copy, [copy] { copy->OnAfterDeserialize(); });
    }
    // The parent hears of its new child while the copy is still asleep; the callers wake it
    // afterwards.
    if (parent) {
        parent->GetGameObject()->Send(&Component::OnTransformChildrenChanged);
    }
    return clone;
}

GameObject& GameObject::CopyStructure(Scene& scene, CloneMap& clones) const {
    GameObject& clone = CreateAsleep(_name, _transform->GetType(), scene);
    clone._layer = _layer;
    clone._isActiveSelf = _isActiveSelf;
    clones.Add(*this, clone);
    clones.Add(*_transform, *clone._transform);
    // Skips the transform, which `CreateAsleep` has already made. `Attach` is used rather than
    // `AddComponent`, so nothing wakes and required components, which are copied in their own
    // turn, are not added twice.
    for (const auto& component : Components().subspan(1)) {
        clones.Add(*component, clone.Attach(Cast<Component>(component->GetType().Create())));
    }
    for (const Transform* child : _transform->LiveChildren()) {
        Transform& childClone = *child->GetGameObject()->CopyStructure(scene, clones)._transform;
        childClone.Unlink();
        childClone.Link(&*clone._transform);
    }
    return clone;
}

void GameObject::SetActive(bool active) {
    // Under an inactive parent only this flag changes: `UpdateActivityFlags` finds the object as
    // inactive as before and collects nothing.
    if (std::exchange(_isActiveSelf, active) != active) {
        RefreshActivity();
    }
}

bool GameObject::IsTemplate() const {
    return _scene && _scene->_holdsTemplates;
}

Ref<Component> GameObject::AddComponent(const TypeInfo& type) {
    std::shared_ptr<Component> component = Cast<Component>(type.Create());
    if (!component) {
        throw ArgumentError(type.Name() + " is not a component.", "type");
    }
    return AddComponent(std::move(component));
}

Ref<Component> GameObject::AddComponent(std::shared_ptr<Component> component) {
    // An object has exactly one transform, the one that `CreateAsleep` attaches directly.
    if (_isEnding || Cast<Transform>(component.get())) {
        throw InvalidOperationError("A " + component->GetType().Name() + " cannot be added to " + ToString() + ".");
    }
    // Requirements come first and recursively: if A requires B and B requires C, then C is
    // attached and refreshed first, then B, then A, so A can find both in its `Awake`.
    for (const TypeInfo* required : component->GetType().RequiredComponents()) {
        if (!FindComponent(*required)) {
            AddComponent(*required);
        }
    }
    Component& added = Attach(std::move(component));
    added.Refresh();
    return &added;
}

Ref<Component> GameObject::FindComponent(const TypeInfo& type) const {
    for (const auto& component : _components) {
        if (type.IsInstance(component.get())) {
            return component;
        }
    }
    return nullptr;
}

Component& GameObject::Attach(std::shared_ptr<Component> component) {
    component->_gameObject = _gameObject;
    component->_transform = _transform;
    return *_components.emplace_back(std::move(component));
}

bool GameObject::Walk(Reach reach, Inactive inactive, Visitor visit, void* result) const {
    // Only an upward walk tests activity here. A downward walk tests each child before entering
    // it, so the starting object's own components are visited even if it is inactive. A visitor
    // that returns true ends the whole walk.
    if (reach != Reach::Parents || inactive == Inactive::Include || _isActiveInHierarchy) {
        for (const auto& component : _components) {
            if (visit(component.get(), result)) {
                return true;
            }
        }
    }
    if (reach == Reach::Parents) {
        const Transform* parent = _transform->_parent;
        return parent && parent->_gameObject->Walk(reach, inactive, visit, result);
    }
    return reach == Reach::Children && std::ranges::any_of(_transform->_children, [&](const Transform* transform) {
               const GameObject& child = *transform->_gameObject;
               // The child's own flag is enough, because every object between it and the start has
               // passed the same test.
               return (inactive == Inactive::Include || child._isActiveSelf) &&
                      child.Walk(reach, inactive, visit, result);
           });
}

void GameObject::Send(void (Component::*callback)()) const {
    // The size and the activity are read anew each time, because a callback may add components,
    // which can move the vector's storage, or deactivate the object, which ends the loop.
    for (std::size_t index = 0; _isActiveInHierarchy && index < _components.size(); ++index) {
        if (Component* component = _components[index].get(); component->_isAwake && !component->_isEnding) {
            Log::Guard(component, [&] { (component->*callback)(); });
        }
    }
}

void GameObject::RefreshActivity() {
    const Transform* parent = _transform->_parent;
    // All flags change before any callback runs, so every callback sees the whole tree in its new state.
    std::vector<Ref<Component>> changed;
    // A root of a template scene is treated as if its parent were inactive, which keeps the whole
    // template asleep.
    UpdateActivityFlags(parent ? parent->_gameObject->_isActiveInHierarchy : !IsTemplate(), changed);
    for (const Ref<Component>& component : changed) {
        // An earlier callback may have destroyed this component, in which case its `Ref` tests
        // false.
        if (component) {
            component->Refresh();
        }
    }
}

void GameObject::UpdateActivityFlags(bool isParentActive, std::vector<Ref<Component>>& changed) {
    const bool isActive = isParentActive && _isActiveSelf && !_isEnding;
    // An unchanged result ends the descent, since the children's flags depend only on this one and
    // their own.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    // Parent P with child C gives the order P, C when activated and C, P when deactivated.
    if (isActive) {
        changed.insert(changed.end(), _components.begin(), _components.end());
    }
    for (const Transform* child : _transform->_children) {
        child->_gameObject->UpdateActivityFlags(isActive, changed);
    }
    if (!isActive) {
        changed.insert(changed.end(), _components.begin(), _components.end());
    }
}

void GameObject::SetScene(Scene& scene) {
    // The descent stops at a matching scene, so a subtree must lie wholly in one scene. Root lists
    // are left alone; the caller has to unlink and link the root around this call.
    if (_scene != &scene) {
        _scene = &scene;
        for (const Transform* child : _transform->_children) {
            child->_gameObject->SetScene(scene);
        }
    }
}

}
