#pragma once

#include "Core/Core.h"
#include "Core/ResourceLoading/IResourceLoaderHub.h"
#include "Core/SceneLoading/ISceneLoadable.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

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
