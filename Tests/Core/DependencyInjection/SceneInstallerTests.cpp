/*
 * Runs a scene's installer by hand against the fixture's context, then checks the scene id it
 * binds and the root it demands.
 */
#include "Core/DependencyInjection/BaseSceneInstaller.h"
#include "Core/DependencyInjection/ContextId.h"
#include "Core/Utils/SceneUtils.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using SceneInstallerTest = ContextTest;

TEST_F(SceneInstallerTest, ItNumbersItsContextAndNeedsARootToParentClonesTo) {
    WriteContent("Bare.scene.json", R"({"roots": [{"components": [{"type": "BaseSceneInstaller"}]}]})");
    WriteContent("Meta.scene.json", R"({"roots": [
        {"components": [{"type": "SceneRoot", "_rootType": "Context"}, {"type": "BaseSceneInstaller"}]},
        {"name": "Main", "components": [{"type": "SceneRoot"}]}]})");
    const Ref<Scene> meta = SceneManager::Load("Meta");
    // Inactive objects are searched too, so the installer is found even if its object is switched
    // off.
    const auto install = [&](const Ref<Scene>& scene) {
        SceneUtils::GetComponentOnScene<BaseSceneInstaller>(scene, Inactive::Include)->InstallBindings(GetContext());
    };

    install(meta);
    // Numbers rise with each id made: the installed one has 0, so the one built on the next line
    // gets 1. Swapping these two expectations could change the numbers.
    EXPECT_THAT(Resolve<SceneContextId>()->Id(), testing::EndsWith("[0]"));
    EXPECT_EQ(SceneContextId(*meta).Id(), "Meta[1]");
    // The root named Main sets no _rootType, so Main is the default.
    EXPECT_EQ(SceneUtils::FindSceneRoot(meta, SceneRootType::Main)->Name(), "Main");
    EXPECT_THAT(
        [&] { install(SceneManager::Load("Bare")); },
        testing::ThrowsMessage<InvalidOperationError>(testing::StrEq("Can't find any scene root on scene 'Bare'")));
}

}
}
