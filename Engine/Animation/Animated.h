#pragma once

#include "Engine/Scene/GameObject.h"

namespace Kestrane::Engine {

/// A component that moves things in the frame's animation phase. It is called only while it has something to do, so
/// one at rest costs nothing.
class Animated : public Component {
public:
    static void Describe(Type<Animated>& type);

protected:
    /// Has `Step` called in every frame, while it is active and enabled, until that returns false.
    void Wake();

private:
    friend class AnimationSchedule;

    virtual bool Step(float seconds) = 0;

    bool _isScheduled = false;
    bool _hasWork = false;
};

}
