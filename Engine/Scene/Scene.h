#pragma once

#include "Engine/Scene/GameObject.h"

namespace Kestrane::Engine {

/// An ordered list of root objects that are loaded and unloaded together. Its `Ref` tests false once it is unloaded.
class Scene final : public Object {
public:
    /// The last part of the path.
    const std::string& Name() const { return _name; }
    /// The content path, as "Scenes/Meta"; for a scene made at run time, its name.
    const std::string& Path() const { return _path; }
    /// False while it is being read or unloaded.
    bool IsLoaded() const { return _isLoaded; }
    std::vector<Ref<GameObject>> RootObjects() const;
    /// Walk this only while no game code runs.
    std::span<Transform* const> LiveRoots() const { return _roots; }

    std::string ToString() const override { return _name + " (Scene)"; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;
    friend class World;

    explicit Scene(std::string path);

    std::string _path;
    std::string _name;
    std::vector<Transform*> _roots;
    bool _isLoaded = false;
    bool _holdsTemplates = false;
};

}
