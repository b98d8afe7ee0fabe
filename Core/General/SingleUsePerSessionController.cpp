/*
 * Keeps the used markers in a list in memory, each at most once, and treats a marker as usable
 * while it is not in there.
 */
#include "Core/General/SingleUsePerSessionController.h"

namespace Kestrane::Core::Runtime::inline General {

KESTRANE_TYPE(SingleUsePerSessionController, BaseBehaviour, IDisposable);

bool SingleUsePerSessionController::CanUsed(const std::string& marker) const {
    return std::ranges::find(_usedMarkers, marker) == _usedMarkers.end();
}

void SingleUsePerSessionController::Use(const std::string& marker) {
    if (CanUsed(marker)) {
        _usedMarkers.push_back(marker);
    }
}

}
