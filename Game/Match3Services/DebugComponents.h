#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Camera;
class Material;
}

namespace Kestrane::Game::Runtime::inline Match3Services {

/// Switches its own object off as soon as it is on.
class OnEnableDisable final : public BaseBehaviour {
private:
    void OnEnable() override;
};

/// Writes a fixed trace, for checking that a scene's call arrives.
class PrintShit final : public BaseBehaviour {
public:
    static void Describe(Type<PrintShit>& type);

    void PrintShitText() const;
};

/// The settings of a tool that captures a material's look while the game is authored; it does nothing at run time.
class MaterialCaptureTool final : public BaseBehaviour {
public:
    static void Describe(Type<MaterialCaptureTool>& type);

private:
    Ref<Camera> _screenshotCamera;
    std::shared_ptr<Material> _previewMaterial;
    bool _revealOnSave = true;
};

}
