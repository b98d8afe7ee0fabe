/*
 * Switches a scene's root object on and off, and keeps it off on waking unless it was activated on
 * purpose.
 */
#include "Core/SceneLoading/SceneRoot.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

KESTRANE_TYPE(SceneRoot);

void SceneRoot::Describe(Type<SceneRoot>& type) {
    type.Is<BaseBehaviour>()
        .Field("_rootType", &SceneRoot::_rootType)
        .Method("Activate", &SceneRoot::Activate)
        .Method("Deactivate", &SceneRoot::Deactivate);
}

bool SceneRoot::IsActivated() const {
    return GetGameObject()->IsActiveSelf();
}

void SceneRoot::Activate() {
    // Set first because Awake may run during SetActive, and would switch the object off again if
    // this were still false.
    _wasActivated = true;
    GetGameObject()->SetActive(true);
}

void SceneRoot::Deactivate() {
    if (GetGameObject()->IsActiveInHierarchy()) {
        GetGameObject()->SetActive(false);
    }
}

void SceneRoot::Awake() {
    if (!_wasActivated) {
        GetGameObject()->SetActive(false);
    }
}

}
