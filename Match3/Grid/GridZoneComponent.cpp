/*
 * Reads and writes the data of one zone and names its object once the level is built. The name
 * comes from the zone's place in GridZoneSystem, so that list must be filled before OnLevelBuilt
 * runs.
 */
#include "Match3/Grid/GridZoneComponent.h"

#include "Core/Synchronization/State.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Match3/Grid/GridZoneSystem.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Grid {

KESTRANE_TYPE(GridZoneComponent, BaseBehaviour, ILevelComponentSynchronizable, IInjectable);

void GridZoneComponent::InjectDependencies(DependencyContainer& container) {
    _gridZoneSystem = container.Resolve<GridZoneSystem>();
}

void GridZoneComponent::Sync(State& state) {
    // These keys are the layout's format, so a changed key no longer matches levels that are
    // already stored.
    state.SyncObject("Rect", _zoneRect, RectIntSynchronizer());
    state.SyncObject("ActiveRect", _activeRect, RectIntSynchronizer());
    state.SyncBool("IsLeftBorderWide", _isLeftBorderWide);
    state.SyncBool("IsRightBorderWide", _isRightBorderWide);
    state.SyncBool("IsTopBorderWide", _isTopBorderWide);
    state.SyncBool("IsBottomBorderWide", _isBottomBorderWide);
}

void GridZoneComponent::OnLevelBuilt() {
    // Names count from one: the zone at index 0 becomes GridZone1. A zone that is not in the list
    // has id -1 and would become GridZone0.
    GetGameObject()->SetName(fmt::format("GridZone{}", _gridZoneSystem->GetZoneId(this) + 1));
}

}
