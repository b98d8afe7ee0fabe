#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

/// Tells, at most once a frame, that its object is further than a threshold from where it last told.
class BasePositionChangeNotifier : public BaseBehaviour {
public:
    static void Describe(Type<BasePositionChangeNotifier>& type);

    Event<Ref<Transform>> PositionChanged;

protected:
    virtual void Notify() { PositionChanged.Raise(GetTransform()); }

private:
    void Update() override;
    virtual Vector3 CurrentPosition() const = 0;

    /// A squared distance.
    float _epsilon = 0;
    Vector3 _oldPosition;
};

/// Watches the world position.
class PositionChangeNotifier final : public BasePositionChangeNotifier {
public:
    static void Describe(Type<PositionChangeNotifier>& type);

private:
    Vector3 CurrentPosition() const override { return GetTransform()->Position(); }
    void Notify() override;

    CallList<Ref<Transform>> _positionChanged;
};

/// Watches the anchored position.
class UIPositionChangeNotifier final : public BasePositionChangeNotifier {
private:
    Vector3 CurrentPosition() const override { return {GetComponent<RectTransform>()->AnchoredPosition(), 0}; }
};

}
