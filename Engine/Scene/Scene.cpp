/*
 * Derives a scene's name and lists its roots.
 */
#include "Engine/Scene/Scene.h"

namespace Kestrane::Engine {

// Without a slash, `npos + 1` wraps to 0 and the whole path becomes the name.
Scene::Scene(std::string path) : _path(std::move(path)), _name(_path.substr(_path.find_last_of('/') + 1)) {}

std::vector<Ref<GameObject>> Scene::RootObjects() const {
    std::vector<Ref<GameObject>> roots;
    roots.reserve(_roots.size());
    for (const Transform* root : _roots) {
        roots.push_back(root->GetGameObject());
    }
    return roots;
}

}
