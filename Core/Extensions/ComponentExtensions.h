#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class ComponentExtensions {
public:
    /// Logs an error for a transform, which cannot be switched off.
    static void SetEnabled(Ref<Component> self, bool isEnabled);

    /// A temporary component is one that code added for its own use, as opposed to an authored one.
    static bool IsTempComponent(Ref<Component> self);
    static void MarkAsTemp(Ref<Component> self);

    template <class T>
    static Ref<T> GetComponentInParent(Ref<SceneObject> self, bool includeInactive) {
        return self->GetComponentInParent<T>(includeInactive ? Inactive::Include : Inactive::Skip);
    }

    template <class T>
    static Ref<T> GetOrAddComponent(Ref<SceneObject> self) {
        const Ref<T> component = self->GetComponent<T>();
        return component ? component : self->GetGameObject()->AddComponent<T>();
    }
};

// Behaviours and renderers are components like any other.
using BehaviourExtensions = ComponentExtensions;
using RendererExtensions = ComponentExtensions;

}
