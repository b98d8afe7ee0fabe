#pragma once

#include "Engine/Base/Ref.h"

#include <string>
#include <vector>

namespace Kestrane::Engine {

class Component;
class GameObject;
class Scene;
class Transform;

/// Whether a search below or above an object takes in inactive objects.
enum class Inactive { Skip, Include };

/// What a game object and a component have in common: a place in the scene, from which to look for components.
/// `T` is a class or an interface. The order is always an object's own components, then each child depth first.
class SceneObject : public Object {
public:
    Ref<GameObject> GetGameObject() const { return _gameObject; }
    Ref<Transform> GetTransform() const { return _transform; }
    /// The game object's name.
    const std::string& Name() const;
    std::string ToString() const override;

    /// Ends this object, with everything under it, or this component alone, at the end of the frame. Safe to repeat.
    void Destroy();
    /// The same at once. The memory still lasts until the end of the frame.
    void DestroyImmediate();

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, Inactive::Include);
    }

    /// Looks at this object, active or not, and below it; `Skip` leaves out children whose own flag is off.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }

    /// Looks at this object and then upwards; `Skip` leaves out objects that are not active in the hierarchy.
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return First<T>(Reach::Parents, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Include) const {
        return All<T>(Reach::Parents, inactive);
    }

private:
    friend class GameObject;

    enum class Reach { Self, Children, Parents };
    /// Returns true to end the walk.
    using Visitor = bool (*)(Object* component, void* result);

    void Walk(Reach reach, Inactive inactive, Visitor visit, void* result) const;

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        Ref<T> found;
        const Visitor visit = [](Object* component, void* result) {
            const bool isMatch = Cast<T>(component) != nullptr;
            if (isMatch) {
                *static_cast<Ref<T>*>(result) = Ref<Object>(component).As<T>();
            }
            return isMatch;
        };
        Walk(reach, inactive, visit, &found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        const Visitor visit = [](Object* component, void* result) {
            if (Cast<T>(component)) {
                static_cast<std::vector<Ref<T>>*>(result)->push_back(Ref<Object>(component).As<T>());
            }
            return false;
        };
        Walk(reach, inactive, visit, &found);
        return found;
    }

    Ref<Transform> _transform;
    Ref<GameObject> _gameObject;
};

}
