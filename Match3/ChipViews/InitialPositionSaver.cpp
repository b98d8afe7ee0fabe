/*
 * Records the local position, scale and rotation once in Awake, and writes the same values back on
 * each Restore.
 */
#include "Match3/ChipViews/InitialPositionSaver.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(InitialPositionSaver, BaseBehaviour, IDisposable);

void InitialPositionSaver::Awake() {
    _cachedTransform = GetTransform();
    _initialPosition = _cachedTransform->LocalPosition();
    _initialScale = _cachedTransform->LocalScale();
    _initialRotation = _cachedTransform->LocalRotation();
}

void InitialPositionSaver::Restore() const {
    // Without a cached transform, as before Awake, there is nothing to restore.
    if (_cachedTransform) {
        _cachedTransform->SetLocalPosition(_initialPosition);
        _cachedTransform->SetLocalScale(_initialScale);
        _cachedTransform->SetLocalRotation(_initialRotation);
    }
}

}
