#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {

/// An area of the world's plane that presses and point queries find.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    /// Never true while it is disabled.
    bool OverlapPoint(Vector2 worldPoint) const;
    Vector3 WorldCenter() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// `point` is measured from the centre, in the object's own space.
    virtual bool Contains(Vector2 point) const = 0;

    Vector2 _offset;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

private:
    bool Contains(Vector2 point) const override;

    Vector2 _size{1, 1};
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

private:
    bool Contains(Vector2 point) const override;

    float _radius = 0.5F;
};

class Physics2D {
public:
    /// The collider there that is nearest to the viewer; among equals, the one enabled first.
    static Ref<Collider2D> OverlapPoint(Vector2 worldPoint);
    /// All of them, in that order.
    static std::vector<Ref<Collider2D>> OverlapPointAll(Vector2 worldPoint);
};

}
