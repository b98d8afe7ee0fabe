/*
 * Computes an action's weight on first use and sorts by that kept value, so the order cannot shift
 * during a sort.
 */
#include "Match3/PlayerActions/BasePlayerAction.h"

namespace Kestrane::Match3::Runtime::inline PlayerActions {

KESTRANE_TYPE(BaseChipPlayerAction, BasePlayerAction);

float BasePlayerAction::Weight() {
    if (!_weightCached) {
        _weightCached = CalculateWeightInternal();
    }
    return *_weightCached;
}

bool PlayerActionComparer::operator()(const PlayerActionPtr& left, const PlayerActionPtr& right) const {
    if (!left || !right) {
        // Two nulls count as equal, as a sort order requires.
        return left && !right;
    }
    return left->Weight() > right->Weight();
}

}
