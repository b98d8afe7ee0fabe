#pragma once

#include "Engine/Engine.h"
#include "Engine/Input/Pointer.h"

namespace Kestrane::Engine {

/// A component that is offered the presses on its object and on the objects under it. On a canvas its whole
/// rectangle takes presses; in the world it needs a collider.
class PointerHandler : public Component {
public:
    static void Describe(Type<PointerHandler>& type);

    /// The ids of the pointers that it follows.
    std::vector<int> ActivePointers() const;
    /// False makes it as if it were not there.
    virtual bool TakesPresses() const { return true; }

protected:
    /// Returns whether to follow the pointer. One that does gets its moves, and then a release or a cancel.
    virtual bool OnPointerPress(const Pointer& pointer) = 0;
    virtual void OnPointerMove(const Pointer& /*pointer*/) {}
    virtual void OnPointerRelease(const Pointer& /*pointer*/) {}
    virtual void OnPointerCancel(const Pointer& /*pointer*/) {}
    /// Whether it lets go of a pointer that `claimant` claims.
    virtual bool YieldsTo(PointerHandler& /*claimant*/) { return true; }

    /// Cancels the pointer for the others that follow it.
    void Claim(const Pointer& pointer);
    /// Cancels its pointers, for itself only.
    void OnDisable() override;

private:
    friend class InputDispatcher;
};

}
