/*
 * Gives the authoring helpers plain runtime behaviour: nothing is recorded for undo, and the undo
 * variants do just the move or the instantiation.
 */
#include "Core/Utils/EditorUtils.h"

namespace Kestrane::Core::Runtime::inline Utils {

void EditorUtils::SetTransformParentWithUndo(Ref<Transform> transform, Ref<Transform> newParent,
                                             std::string_view /*name*/) {
    // Keeps the world placement, so the object does not visibly jump under its new parent.
    transform->SetParent(newParent, Keep::World);
}

Ref<GameObject> EditorUtils::InstantiatePrefab(Ref<GameObject> prefab, Ref<Instantiator> instantiator) {
    if (!instantiator) {
        throw ArgumentNullError("instantiator");
    }
    return instantiator->Instantiate(prefab);
}

Ref<GameObject> EditorUtils::InstantiatePrefabWithUndo(Ref<GameObject> prefab, Ref<Instantiator> instantiator) {
    return InstantiatePrefab(prefab, instantiator);
}

bool EditorUtils::IsParent(Ref<Transform> parent, Ref<Transform> child) {
    // The tests run from left to right, so a null parent gives false before the child is touched.
    return parent && child != parent && child->IsChildOf(*parent);
}

}
