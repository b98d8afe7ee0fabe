/*
 * Finds a component by its run-time type or adds it, and for temporary components first does the
 * same for all that the type requires.
 */
#include "Core/Extensions/SceneObjectExtensions.h"

#include "Core/Extensions/ComponentExtensions.h"

namespace Kestrane::Core::Runtime::inline Extensions {

Ref<Component> SceneObjectExtensions::EnsureComponentExists(Ref<GameObject> self, const TypeInfo& type,
                                                            const Action<Ref<Component>>& initializer) {
    Ref<Component> component = self->FindComponent(type);
    if (!component) {
        component = self->AddComponent(type);
        initializer(component);
    }
    return component;
}

Ref<Component> SceneObjectExtensions::EnsureTempComponentExists(Ref<GameObject> self, const TypeInfo& type) {
    // Depth first, so a requirement's own requirements come before it. A component that already
    // exists is left unmarked, but its requirements are still gone through.
    for (const TypeInfo* required : type.RequiredComponents()) {
        EnsureTempComponentExists(self, *required);
    }
    return EnsureComponentExists(self, type, &ComponentExtensions::MarkAsTemp);
}

}
