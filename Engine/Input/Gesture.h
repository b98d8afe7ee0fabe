#pragma once

#include "Engine/Input/PointerHandler.h"

namespace Kestrane::Engine {

class Gesture;

/// Has the last word on what a gesture may do.
class IGestureDelegate {
public:
    virtual ~IGestureDelegate() = default;

    virtual bool ShouldReceivePointer(Gesture& gesture, const Pointer& pointer) = 0;
    virtual bool ShouldBegin(Gesture& gesture) = 0;
    virtual bool ShouldRecognizeSimultaneously(Gesture& first, Gesture& second) = 0;
};

/// Recognises a movement of one finger.
class Gesture : public PointerHandler {
public:
    static void Describe(Type<Gesture>& type);

    void SetDelegate(Ref<IGestureDelegate> delegate) { _delegate = delegate; }
    /// Where its finger is, or last was.
    Vector2 ScreenPosition() const { return _screenPosition; }

protected:
    bool OnPointerPress(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    bool YieldsTo(PointerHandler& claimant) override;
    bool MayBegin();

private:
    Ref<IGestureDelegate> _delegate;
    Vector2 _screenPosition;
};

}
