#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class SceneObjectExtensions {
public:
    /// The object's component of that type, else a new one. Only a new one is passed to the initializer.
    static Ref<Component> EnsureComponentExists(Ref<GameObject> self, const TypeInfo& type,
                                                const Action<Ref<Component>>& initializer = {});

    template <class T>
    static Ref<T> EnsureComponentExists(Ref<GameObject> self, const Action<Ref<T>>& initializer = {}) {
        Ref<T> component = self->GetComponent<T>();
        if (!component) {
            component = self->AddComponent<T>();
            initializer(component);
        }
        return component;
    }

    /// The same, but a new component, and any new one that it requires, is marked as temporary.
    static Ref<Component> EnsureTempComponentExists(Ref<GameObject> self, const TypeInfo& type);

    template <class T>
    static Ref<T> EnsureTempComponentExists(Ref<GameObject> self) {
        return EnsureTempComponentExists(self, TypeOf<T>()).template As<T>();
    }

    static bool IsTemplateAsset(Ref<GameObject> self) { return self->IsTemplate(); }
};

}
