/*
 * Describes the data fields of a placement and lets its controller read the name and ad unit
 * identifier through it.
 */
#include "Game/Advertisement/Placement.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

KESTRANE_TYPE(Placement);

void Placement::Describe(Type<Placement>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_adUnitId_IOS", &Placement::_adUnitIdIos)
        .Field("_adUnitId_Android", &Placement::_adUnitIdAndroid)
        .Field("_placementName", &Placement::_placementName);
}

const std::string& PlacementController::ADUnitId() const {
    // The reference points into the placement, so it stays valid only while that placement lives.
    return Required(_basePlacement).ADUnitId();
}

const std::string& PlacementController::PlacementName() const {
    return Required(_basePlacement).PlacementName();
}

}
