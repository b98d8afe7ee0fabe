/*
 * Polls the transform's changed flag and raises the position events once the object has moved far
 * enough.
 */
#include "Core/Notifiers/PositionChangeNotifier.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

void BasePositionChangeNotifier::Describe(Type<BasePositionChangeNotifier>& type) {
    type.Is<BaseBehaviour>().Field("_epsilon", &BasePositionChangeNotifier::_epsilon);
}

void BasePositionChangeNotifier::Update() {
    if (!GetTransform()->HasChanged()) {
        return;
    }
    GetTransform()->ClearChanged();
    const Vector3 position = CurrentPosition();
    // Compares squares, so an epsilon of 0.01 means a distance of 0.1. The old position moves on
    // only when told, so slow drift adds up until it passes the threshold.
    if (const Vector3 moved = position - _oldPosition; glm::dot(moved, moved) > _epsilon) {
        _oldPosition = position;
        Notify();
    }
}

KESTRANE_TYPE(PositionChangeNotifier);

void PositionChangeNotifier::Describe(Type<PositionChangeNotifier>& type) {
    type.Is<BasePositionChangeNotifier>().Field("_positionChanged", &PositionChangeNotifier::_positionChanged);
}

void PositionChangeNotifier::Notify() {
    // Code listeners hear of it before the described call list.
    BasePositionChangeNotifier::Notify();
    _positionChanged.Raise(GetTransform());
}

KESTRANE_TYPE(UIPositionChangeNotifier, BasePositionChangeNotifier);

}
