/*
 * Supplies the parts of a small game that a test writes to disk and then runs: the JSON of its
 * scenes and project, and the installers that this JSON names. The texts find the installers by
 * type name, through the registrations below, so a renamed class needs its texts changed too. A
 * test composes its scenes with the JSON functions and hands them to `WriteGame`, which adds the
 * references and the catalogue that lead from one to the next.
 */
#include "Tests/Scenes/SceneGameTest.h"

#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/DependencyInjection/BaseSceneInstaller.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/InputLock/InputLockSystem.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/Saves/SaveConversionSystem.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/Synchronization/JsonNodeSerializer.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

// Satisfies the conversion system's need for a factory while giving it no converters, so no save
// is converted between versions.
class NoSaveConverters final : public IConvertersFactory {
    std::vector<std::shared_ptr<ISaveConverter>> CreateConverters(const Version& /*from*/,
                                                                  const Version& /*to*/) override {
        return {};
    }
};

class SceneGameProjectInstaller final : public DependencyInstaller {
public:
    static void Describe(Type<SceneGameProjectInstaller>& type) {
        // Ties the field to the "_database" entry that `ProjectJson` writes, which is how the
        // installer gets the asset it binds.
        type.Is<DependencyInstaller>().Field("_database", &SceneGameProjectInstaller::_database);
    }

private:
    void InstallBindings(Context& context) override {
        context.BindInstance<Transform>(GetTransform(), Instantiator::DefaultParentId);
        context.BindInstance(_database);
        context.BindSceneComponent<AssetManager>();
        context.BindSceneComponent<LoadingPrioritySystem>();
        context.BindSceneComponent<LoadingSystem>();
        context.BindSceneComponent<LoadingPresenter>();
        context.BindSceneComponent<LowMemoryNotificationSystem>();
        context.BindSceneComponent<SaveManager>();
        context.BindInstance<INodeSerializer>(std::make_shared<JsonNodeSerializer>());
        // Looks for the `SaveManager` among the project's children, so the services passed to
        // `ProjectJson` have to include one.
        context.BindInstance(std::make_shared<SaveConversionSystem>(GetComponentInChildren<SaveManager>(),
                                                                    std::make_shared<NoSaveConverters>()));
    }

    std::shared_ptr<SceneAssetsDatabase> _database;
};

// `CoreInstaller` in the header holds this name as text, so the two have to change together.
class SceneGameCoreInstaller final : public BaseSceneInstaller {
    void InstallBindings(Context& context) override {
        BaseSceneInstaller::InstallBindings(context);
        context.BindSceneComponent<InputLockSystem>();
        context.BindSceneComponent<GameControlsSystem>();
        context.BindSceneComponent<PopupSystem>();
        context.BindSceneComponent<DataVariablesManager>();
    }
};

KESTRANE_TYPE(SceneGameProjectInstaller);
// The base is named here because this class has no `Describe` of its own to state it.
KESTRANE_TYPE(SceneGameCoreInstaller, BaseSceneInstaller);

}

std::string SceneGameTest::SceneJson(std::string_view installer, std::string_view mainComponents,
                                     std::string_view mainChildren) {
    // Doubled braces come out as single ones. `mainComponents` follows a comma, so it needs at
    // least one component for the JSON to stay valid; `mainChildren` stands alone in its list and
    // may be empty.
    return fmt::format(R"({{"roots": [
        {{"name": "Context", "active": false, "components": [{{"type": "SceneRoot", "_rootType": "Context"}},
            {{"type": "SceneContext", "_installers": ["."]}}, {{"type": "{}"}}, {{"type": "ObjectLifetimeHandler"}}]}},
        {{"name": "Main", "active": false, "components": [{{"type": "SceneRoot"}}, {}], "children": [{}]}}]}})",
                       installer, mainComponents, mainChildren);
}

std::string SceneGameTest::ProjectJson(std::string_view folder, std::string_view services) {
    return fmt::format(R"({{"name": "Project",
    "components": [{{"type": "ProjectContext", "_installers": ["."]}},
                   {{"type": "SceneGameProjectInstaller", "_database": "{}/Data#Database"}},
                   {{"type": "ObjectLifetimeHandler", "_objectsCollectionType": "Prefab"}}],
    "children": [{{"name": "Services", "components": [{}]}}]}})",
                       folder, services);
}

void SceneGameTest::WriteGame(const std::string& folder,
                              std::span<const std::pair<std::string, std::string>> scenes) const {
    std::string references;
    for (const auto& [path, json] : scenes) {
        // A scene without text gets no file but is still listed in the references, so a test can
        // refer to a scene that is absent.
        if (!json.empty()) {
            WriteContent(fmt::format("{}/{}.scene.json", folder, path), json);
        }
        // The name is what follows the path's first slash: in folder "Game", "Levels/Board" gives
        // the key "Board", the id "Game.Board" and the scene "Game/Levels/Board". Without a slash,
        // `npos + 1` wraps to 0 and the whole path is the name. Names are keys of one JSON object,
        // so they have to differ.
        references += fmt::format(R"({0}"{1}": {{"type": "SceneReference", "id": "{2}.{1}", "_sceneGuid": "{2}/{3}"}})",
                                  references.empty() ? "" : ",", path.substr(path.find('/') + 1), folder, path);
    }
    WriteContent(folder + "/Refs.assets.json", "{" + references + "}");
    // The game starts at the path "Entry", so one scene needs exactly that path. The project is
    // only named here; the test writes it itself.
    WriteContent("Catalog.json", fmt::format(R"({{"firstScene": "{0}/Entry", "addresses": {{"{1}": "{0}/Project"}}}})",
                                             folder, ProjectContext::AddressablePath));
}

}
