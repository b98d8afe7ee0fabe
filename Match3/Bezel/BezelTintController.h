#pragma once

#include "Core/Core.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline Cameras {
class AdaptiveCameraController;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}

namespace Kestrane::Match3::Runtime::inline Bezel {

class BezelBrush;
class BezelSystem;

/// Tints the whole screen, but for holes at the highlighted cells, for as long as there are any.
class BezelTintController final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<BezelTintController>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// Until the result is disposed. Highlights of one cell add up.
    std::shared_ptr<IDisposable> HighlightCells(std::vector<Vector2Int> positions);

private:
    void OnEnable() override;
    void OnDisable() override;
    void EndHighlight(const std::vector<Vector2Int>& positions);
    void Redraw();

    /// Without one, nothing is drawn.
    std::shared_ptr<BezelBrush> _brush;

    Ref<BezelSystem> _bezelSystem;
    Ref<GridSystem> _gridSystem;
    Ref<AdaptiveCameraController> _cameraController;
    OrderedMap<Vector2Int, int> _highlightedCellCounters;
};

}
