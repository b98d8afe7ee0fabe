/*
 * Small helpers for trying things out in a scene: one switches its object off, one logs, and one
 * only holds fields.
 */
#include "Game/Match3Services/DebugComponents.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

namespace {

constexpr std::string_view Trace = "PrintShitText";

}

// With no fields or methods to describe, the base is named here; the other two name theirs in
// Describe.
KESTRANE_TYPE(OnEnableDisable, BaseBehaviour);
KESTRANE_TYPE(PrintShit);
KESTRANE_TYPE(MaterialCaptureTool);

void OnEnableDisable::OnEnable() {
    GetGameObject()->SetActive(false);
}

void PrintShit::Describe(Type<PrintShit>& type) {
    type.Is<BaseBehaviour>().Method("PrintShitText", &PrintShit::PrintShitText);
}

void PrintShit::PrintShitText() const {
    // The same text goes out at both levels, error first, with this component as the context.
    Log::Error(Trace, this);
    Log::Info(Trace, this);
}

void MaterialCaptureTool::Describe(Type<MaterialCaptureTool>& type) {
    type.Is<BaseBehaviour>()
        .Field("screenshotCamera", &MaterialCaptureTool::_screenshotCamera)
        .Field("previewMaterial", &MaterialCaptureTool::_previewMaterial)
        .Field("revealOnSave", &MaterialCaptureTool::_revealOnSave);
}

}
