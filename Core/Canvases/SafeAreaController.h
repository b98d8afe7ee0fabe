#pragma once

#include "Core/Canvases/ScreenController.h"
#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Canvases {

/// Anchors its rectangle, whose parent fills the screen, to the screen's safe area.
class SafeAreaController final : public BaseBehaviour, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FitSafeArea();

    std::shared_ptr<ScreenController> _screen;
    Rect _safeArea;
};

}
