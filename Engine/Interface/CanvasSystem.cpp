#include "Engine/Interface/CanvasSystem.h"

namespace Kestrane::Engine {

CanvasSystem::CanvasSystem() {
    Application::On(FramePhase::Layout) += {this, &CanvasSystem::Update};
}

void CanvasSystem::Update() {
    // By index, because a resized rectangle runs game code.
    for (std::size_t index = 0; index < _canvases.size(); ++index) {  // NOLINT(modernize-loop-convert)
        _canvases[index]->Fit();
    }
    _layouts.Update();
}

}
