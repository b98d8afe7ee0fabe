#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/Component.h"

#include <span>
#include <string_view>

namespace Kestrane::Engine {

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };

/// A game object's place in the hierarchy and in space.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Ref<Transform> Parent() const { return _parent; }
    /// No parent makes it a root of its scene. Activity follows at once; then the parent-changed notice is sent.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    /// Itself counts.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Transform> GetChild(int index) const;
    /// A copy, safe to walk while the hierarchy changes.
    std::vector<Ref<Transform>> Children() const;
    /// Walk this only while no game code runs.
    std::span<Transform* const> LiveChildren() const { return _children; }
    /// A descendant by its path of names, as "Panel/Title"; ".." is the parent.
    Ref<Transform> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// The product of the scales from the root down.
    Vector3 WorldScale() const;

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Set whenever it or an ancestor moves, and cleared only by `ClearChanged`.
    bool HasChanged() const { return _hasChanged; }
    void ClearChanged();

    void OnAfterDeserialize() override;
    void OnFieldsAnimated() override;

private:
    friend class GameObject;
    friend class HierarchyReader;
    friend class RectTransform;
    friend class SceneManager;
    friend class World;

    /// A rectangle works out its local position from its anchors, and the other way round.
    virtual void Place() {}
    virtual void AdoptLocalPosition() {}

    void MarkMoved();
    std::vector<Transform*>& Siblings() const;
    /// Moves it in the hierarchy, and tells nobody.
    void Link(Transform* parent);
    void Unlink();

    bool _isRect = false;
    mutable bool _isStale = true;
    bool _hasChanged = true;
    Vector3 _localPosition;
    std::vector<Transform*> _children;
    Transform* _parent = nullptr;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    mutable Matrix4 _localToWorld;
};

}
