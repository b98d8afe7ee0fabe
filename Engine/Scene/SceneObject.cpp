/*
 * Passes on what game objects and components share: names and searches go to the game object,
 * endings to the world.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/World.h"

namespace Kestrane::Engine {

const std::string& SceneObject::Name() const {
    return _gameObject->_name;
}

std::string SceneObject::ToString() const {
    // Without an existing game object there is no name to read, so the type name stands alone.
    return _gameObject.Identity().Exists() ? Name() + " (" + GetType().Name() + ")" : GetType().Name();
}

void SceneObject::Destroy() {
    if (_transform == this) {
        DestroyImmediate();  // Refused there, and better now than at the end of the frame.
    }
    World::Instance().DestroyLater(*this);
}

void SceneObject::DestroyImmediate() {
    World::Instance().DestroyNow(*this);
}

void SceneObject::Walk(Reach reach, Inactive inactive, Visitor visit, void* result) const {
    _gameObject->Walk(reach, inactive, visit, result);
}

}
