#pragma once

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/LayoutSystem.h"

namespace Kestrane::Engine {

/// The layout phase of a frame: root canvases follow the screen and their cameras, and then what changed is laid out.
class CanvasSystem final : public Object {
public:
    CanvasSystem();

    static CanvasSystem& Instance() { return Services::Get<CanvasSystem>(); }

    void Add(Canvas& canvas) { _canvases.emplace_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, Ref(&canvas)); }
    /// The enabled ones, in the order they were enabled.
    const std::vector<Ref<Canvas>>& Canvases() const { return _canvases; }
    LayoutSystem& Layouts() { return _layouts; }
    void Update();

private:
    std::vector<Ref<Canvas>> _canvases;
    LayoutSystem _layouts;
};

}
