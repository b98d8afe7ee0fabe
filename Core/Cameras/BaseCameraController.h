#pragma once

#include "Core/Canvases/ScreenController.h"
#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Cameras {

/// Refits the orthographic camera on its object whenever the screen's size changes.
class BaseCameraController : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<BaseCameraController>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    const ScreenController& GetScreen() const { return Required(_screenInjected); }
    void UpdateCameraSize();
    /// Sizes the camera so that one reference pixel covers `zoom` screen pixels. Returns whether that changed it.
    bool ApplyZoom(float zoom) const;
    virtual void OnScreenSizeChanged() = 0;

private:
    void Update() override;

    std::shared_ptr<ScreenController> _screenInjected;
    Vector2Int _prevSize;
};

}
