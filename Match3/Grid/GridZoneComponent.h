/*
 * Holds the data of one zone: two rectangles in grid positions and a flag for each border.
 * GridZoneSystem owns the order of the zones and reads these values to place the camera, clip the
 * picture and decide when to move on; the zone itself takes no decisions.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Levels/ILevelComponentSynchronizable.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Match3::Runtime::inline Grid {

class GridZoneSystem;

/// One screenful of a large board.
class GridZoneComponent final : public BaseBehaviour,
                                public virtual ILevelComponentSynchronizable,
                                public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

    std::string UniqueName() const override { return "GridZone"; }
    int Order() const override { return 0; }
    void Sync(State& state) override;
    // Nothing is left to do at this point, as Sync has already filled every value.
    void OnBuildingLevelSynchronized() override {}
    void OnLevelBuilt() override;

    /// Where goals look for remaining work.
    const RectInt& GetRect() const { return _zoneRect; }
    /// The cells that are in play while it is current.
    const RectInt& ActiveRect() const { return _activeRect; }
    // A wide border makes GridZoneSystem use the wide clip margin on that side in place of the
    // normal one.
    bool IsLeftBorderWide() const { return _isLeftBorderWide; }
    bool IsRightBorderWide() const { return _isRightBorderWide; }
    bool IsTopBorderWide() const { return _isTopBorderWide; }
    bool IsBottomBorderWide() const { return _isBottomBorderWide; }

private:
    // Needed for looking up this zone's id when it is named.
    Ref<GridZoneSystem> _gridZoneSystem;
    RectInt _zoneRect;
    RectInt _activeRect;
    bool _isLeftBorderWide = false;
    bool _isRightBorderWide = false;
    bool _isTopBorderWide = false;
    bool _isBottomBorderWide = false;
};

}
