/*
 * Keeps the tree of parents and children, and works out world values from the local ones. Setters
 * mark the transform and all below it stale, and the next read of the matrix rebuilds it,
 * ancestors first. World rotation and scale are not cached but multiplied up the parents at each
 * call. A change of parent relinks first, then restores the world values, and tells the components
 * last, because their callbacks may change the tree again.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Base/Log.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/World.h"
#include "Engine/Types/Type.h"

namespace Kestrane::Engine {
namespace {

// Works axis by axis: (6, 4, 2) by (2, 0, 1), otherwise (1, 1, 1), gives (3, 1, 2). The mix
// selects and does not blend, so the result of dividing by zero never gets through.
Vector3 DivideWherePossible(Vector3 value, Vector3 divisor, Vector3 otherwise) {
    return glm::mix(value / divisor, otherwise, glm::equal(divisor, Vector3()));
}

}

KESTRANE_TYPE(Transform);

void Transform::Describe(Type<Transform>& type) {
    type.Is<Component>()
        .Field("_localPosition", &Transform::_localPosition)
        .Field("_localRotation", &Transform::_localRotation)
        .Field("_localScale", &Transform::_localScale);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform* newParent = parent.Get();
    if (newParent == _parent || IsDestroyed()) {
        return;
    }
    // A transform counts as its own child, so this refuses itself as well as its descendants. A
    // loop in the tree would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(*this)) {
        throw InvalidOperationError(ToString() + " cannot be put under itself.");
    }
    // Read before `Unlink`, since all three depend on the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const Ref<Transform> oldParent = _parent;

    Unlink();
    Link(newParent);
    if (keep == Keep::World) {
        // A world scale of 6 under a parent's 2 becomes a local 3. Where the parent's scale is 0,
        // that axis keeps its local scale.
        _localScale = newParent ? DivideWherePossible(scale, newParent->WorldScale(), _localScale) : scale;
        SetRotation(rotation);
        SetPosition(position);
    }
    Place();

    GetGameObject()->RefreshActivity();
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component) {
            Log::Guard(&*component, [&component] { component->OnTransformParentChanged(); });
        }
    }
    for (const Ref<Transform>& affected : {oldParent, parent}) {
        if (affected) {
            affected->GetGameObject()->Send(&Component::OnTransformChildrenChanged);
        }
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw IndexOutOfRangeError(ToString() + " has no child " + std::to_string(index) + ".");
    }
    return _children[index];
}

std::vector<Ref<Transform>> Transform::Children() const {
    return {_children.begin(), _children.end()};
}

// "Panel/Title" takes "Panel" and then "Title" from what is left. Only the first child of a name
// is entered, even if a later namesake holds the rest. An empty path gives this transform, and
// ".." at a root gives null.
Ref<Transform> Transform::Find(std::string_view path) const {
    auto* current = const_cast<Transform*>(this);
    while (current && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name == "..") {
            current = current->_parent;
        } else if (name != ".") {
            const auto child = std::ranges::find(current->_children, name, &Transform::Name);
            current = child == current->_children.end() ? nullptr : *child;
        }
    }
    return current;
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The index counts without this transform: moving A to 1 in A, B, C gives B, A, C. A negative
    // index means first.
    if (std::erase(siblings, this) > 0) {
        siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
    if (_parent) {
        _parent->GetGameObject()->Send(&Component::OnTransformChildrenChanged);
    }
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkMoved();
    if (_isRect) {
        AdoptLocalPosition();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkMoved();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

// The conjugate undoes a rotation only while the quaternion has unit length.
void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

const Matrix4& Transform::LocalToWorld() const {
    // The flag falls here and the parent's matrix is refreshed on the way, so a fresh transform
    // has only fresh ancestors.
    if (std::exchange(_isStale, false)) {
        Matrix4 local = glm::mat4_cast(_localRotation);
        local[0] *= _localScale.x;
        local[1] *= _localScale.y;
        local[2] *= _localScale.z;
        local[3] = Vector4(_localPosition, 1);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

// Undoes each level from the root down. At position 10 with scale 2 and no rotation, 16 becomes
// (16 - 10) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideWherePossible(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, {});
}

void Transform::ClearChanged() {
    _hasChanged = false;
    // `MarkMoved` stops at a stale transform, so the way down to this one must be fresh.
    LocalToWorld();
}

void Transform::OnAfterDeserialize() {
    OnFieldsAnimated();
}

void Transform::OnFieldsAnimated() {
    MarkMoved();
    Place();
}

void Transform::MarkMoved() {
    // Everything under a stale transform is stale and marked as changed already.
    if (!std::exchange(_isStale, true)) {
        _hasChanged = true;
        for (Transform* child : _children) {
            child->MarkMoved();
        }
    }
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : GetGameObject()->GetScene()->_roots;
}

// Call `Unlink` first: the old list is found through `_parent`, which is overwritten here. Without
// a parent it joins the roots of the scene it is in.
void Transform::Link(Transform* parent) {
    _parent = parent;
    if (parent) {
        GetGameObject()->SetScene(*parent->GetGameObject()->GetScene());
    }
    Siblings().push_back(this);
    MarkMoved();
}

// Erases before it clears `_parent`, or it would search the wrong list.
void Transform::Unlink() {
    std::erase(Siblings(), this);
    _parent = nullptr;
}

}
