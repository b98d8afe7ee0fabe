#pragma once

#include "Core/ObjectLifetime/ObjectLifetimeHandler.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/StandaloneContext.h"

namespace Kestrane::Tests {

/// An application with a running context. Bind what the objects under test resolve, then instantiate them.
/// After `DisposeContext` or `Restart`, the next use starts an empty context.
class ContextTest : public EngineTest {
protected:
    Context& GetContext() {
        if (!_context) {
            const Ref<GameObject> root = GameObject::Create("TestContext");
            root->SetActive(false);
            _context = root->AddComponent<StandaloneContext>();
            root->AddComponent<ObjectLifetimeHandler>()->SetObjectsCollectionType(ObjectsCollectionType::Prefab);
            root->SetActive(true);
        }
        return *_context;
    }

    DependencyContainer& Container() { return GetContext().Container(); }
    Instantiator& GetInstantiator() { return *GetContext().GetInstantiator(); }

    /// Binds it as `TContract`, or else as its own type, and returns it.
    template <class TContract = void, class T>
    T Bind(T instance, BindingId id = {}) {
        GetContext().BindInstance<TContract>(instance, std::move(id));
        return instance;
    }

    /// Binds the first of each type among what is, or will be, instantiated: for components that resolve each other.
    template <class... Components>
    void BindSceneComponents() {
        (GetContext().BindSceneComponent<Components>(), ...);
    }

    /// Instantiates a `T` with its default fields on an object of its own, and binds it.
    template <class T>
    Ref<T> BindNewComponent() {
        return Bind(GetInstantiator().InstantiateComponentOnNewGameObject<T>());
    }

    template <class T>
    Resolved<T> Resolve(const BindingId& id = {}) {
        return Container().Resolve<T>(id);
    }

    /// Instantiates a template given as JSON. Returns its root, or the first `T` in it.
    template <class T = GameObject>
    Ref<T> Instantiate(std::string_view templateJson) {
        const std::string path = "Instantiated/Template" + std::to_string(_contentCount++);
        WriteContent(path + ".template.json", templateJson);
        const Ref<GameObject> clone = GetInstantiator().Instantiate(Assets::Load<GameObject>(path));
        if constexpr (std::is_same_v<T, GameObject>) {
            return clone;
        } else {
            return clone->GetComponentInChildren<T>(Inactive::Include);
        }
    }

    /// Writes an asset, which content can then name by `path`, and loads it.
    template <class T>
    std::shared_ptr<T> MakeAsset(const std::string& path, std::string_view assetJson) {
        WriteContent(path + ".asset.json", assetJson);
        return Assets::Load<T>(path);
    }

    /// Disposes and destroys everything in the context, as unloading its scene would.
    void DisposeContext() {
        if (const Ref<Context> context = _context) {
            context->GetGameObject()->SetActive(false);
            context->GetGameObject()->DestroyImmediate();
        }
    }

private:
    Ref<Context> _context;
    int _contentCount = 0;
};

}
