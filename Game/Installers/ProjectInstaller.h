#pragma once

#include "Core/DependencyInjection/DependencyInstaller.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveManager;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneAssetsDatabase;
}

namespace Kestrane::Game::Runtime::inline Installers {

/// The services of the whole run: loading, saves, memory notices and the scene database.
class ProjectInstaller final : public DependencyInstaller {
public:
    static constexpr const char* ContextName = "ProjectContext";

    static void Describe(Type<ProjectInstaller>& type);

    void InstallBindings(Context& context) override;

private:
    Ref<SaveManager> _saveManager;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
};

}
