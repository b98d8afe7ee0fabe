#pragma once

#include "Core/DependencyInjection/ProjectContext.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {

/// A small game of scenes, all from data under a folder of its own: an entry scene, the project and a core scene,
/// whose installers every such game shares, then the scenes of the test.
class SceneGameTest : public EngineTest {
public:
    /// A scene's two roots, both stored inactive: its context with `installer`, and its main object.
    static std::string SceneJson(std::string_view installer, std::string_view mainComponents,
                                 std::string_view mainChildren = {});
    /// The project, whose installer binds the loading, saving and asset services and "`folder`/Data#Database".
    static std::string ProjectJson(std::string_view folder, std::string_view services);
    /// The installer of the core scene, which binds its input lock, controls, popups and data variables.
    static constexpr std::string_view CoreInstaller = "SceneGameCoreInstaller";

protected:
    /// Writes each scene that has a text as "`folder`/`path`.scene.json", a reference to each as
    /// "`folder`/Refs#`last name`", and the catalogue that starts at "`folder`/Entry" with "`folder`/Project".
    void WriteGame(const std::string& folder, std::span<const std::pair<std::string, std::string>> scenes) const;
};

}
