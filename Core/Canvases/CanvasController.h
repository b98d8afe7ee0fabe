#pragma once

#include "Core/Canvases/CanvasSorter.h"
#include "Core/Canvases/ScreenController.h"
#include "Engine/Interface/Canvas.h"

namespace Kestrane::Core::Runtime::inline Canvases {

/// Sets up the canvas on its object for the device: laid out in portrait, the short reference side across.
class CanvasController final : public CanvasSorter, public virtual IInjectable {
public:
    enum class ForcedScalingType { None, ForceTablet, ForcePhone };

    static void Describe(Type<CanvasController>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void UpdateCanvas() const;

    RenderMode _renderMode = RenderMode::Camera;
    ForcedScalingType _forcedScalingType = ForcedScalingType::None;
    std::shared_ptr<ScreenController> _screenInjected;
};

}
