/*
 * Finds the colliders under a world point. Enabled colliders keep themselves in one shared list,
 * in the order they were enabled. A query asks each one on it; the base moves the point into the
 * object's space, the subclass tests its shape there, and the finds are sorted by depth.
 */
#include "Engine/Input/Collider2D.h"

namespace Kestrane::Engine {

namespace {

struct EnabledColliders {
    std::vector<Collider2D*> list;
};

}

KESTRANE_TYPE(Collider2D);
KESTRANE_TYPE(BoxCollider2D);
KESTRANE_TYPE(CircleCollider2D);

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Is<Component>().Field("_offset", &Collider2D::_offset);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    // Solved from the cached matrix, since every cell of a board asks in every frame of a drag.
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    // A flat object, with a scale of 0 on x or y, has determinant 0 and is never hit, as its axes
    // have no inverse.
    const glm::mat2 axes(toWorld);
    // With the object at (10, 0), scale 2 and offset (1, 0), the point (13, 0) becomes (3, 0) / 2
    // - (1, 0) = (0.5, 0).
    return IsActiveAndEnabled() && glm::determinant(axes) != 0 &&
           Contains(glm::inverse(axes) * (worldPoint - Vector2(toWorld[3])) - _offset);
}

Vector3 Collider2D::WorldCenter() const {
    return GetTransform()->TransformPoint({_offset, 0});
}

void Collider2D::OnEnable() {
    Services::Get<EnabledColliders>().list.push_back(this);
}

void Collider2D::OnDisable() {
    // The list holds bare pointers, so a collider must leave it before it dies.
    std::erase(Services::Get<EnabledColliders>().list, this);
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Is<Collider2D>().Field("_size", &BoxCollider2D::_size);
}

bool BoxCollider2D::Contains(Vector2 point) const {
    return Rect::FromCorners(-_size / 2.0F, _size / 2.0F).Contains(point);
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Is<Collider2D>().Field("_radius", &CircleCollider2D::_radius);
}

bool CircleCollider2D::Contains(Vector2 point) const {
    return glm::length(point) <= _radius;
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 worldPoint) {
    const std::vector<Ref<Collider2D>> found = OverlapPointAll(worldPoint);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vector2 worldPoint) {
    std::vector<Ref<Collider2D>> found;
    for (Collider2D* collider : Services::Get<EnabledColliders>().list) {
        if (collider->OverlapPoint(worldPoint)) {
            found.emplace_back(collider);
        }
    }
    // Smallest z first; a stable sort keeps equal depths in the order of enabling.
    std::ranges::stable_sort(found, {}, [](const Ref<Collider2D>& collider) { return collider->WorldCenter().z; });
    return found;
}

}
