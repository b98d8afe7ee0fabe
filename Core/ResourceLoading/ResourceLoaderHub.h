#pragma once

#include "Core/Core.h"
#include "Core/ResourceLoading/IResourceLoaderHub.h"
#include "Core/SceneLoading/ISceneLoadable.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// The lists that every hub collects into, so that collecting allocates nothing once they have grown. Each use leaves
/// them as empty as it found them.
struct ResourceLoaderCaches {
    ResourceLoaderCaches() {
        loaders.reserve(5);
        preloaders.reserve(200);
    }

    std::vector<Ref<IResourceLoader>> loaders;
    std::vector<Ref<IResourcePreloader>> preloaders;
};

/// Runs the loaders and preloaders below a host component, never the host itself. One that throws is logged and left
/// out.
class ResourceLoaderHub final : public Object, public IResourceLoaderHub {
public:
    explicit ResourceLoaderHub(Ref<Component> host) : _host(host) {}

    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override { return Preload(_host->GetGameObject()); }
    ProcessPtr Preload(Ref<GameObject> target) const;

    ResourceHandlePtr Load() override { return Load(_host->GetGameObject()); }
    /// Null when there are no loaders.
    ResourceHandlePtr Load(Ref<GameObject> target) const;

private:
    Ref<Component> _host;
};

/// A hub for its own object's subtree, nested under another hub.
class ResourceLoaderHubBehaviour final : public BaseBehaviour, public IResourceLoaderHub {
public:
    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override { return ResourceLoaderHub(this).Preload(); }
    ResourceHandlePtr Load() override { return ResourceLoaderHub(this).Load(); }
};

/// Makes the preloaders below it a part of loading their scene.
class SceneResourceLoaderHub final : public BaseBehaviour, public ISceneLoadable {
public:
    ProcessPtr Load() override { return ResourceLoaderHub(this).Preload(); }
};

}
