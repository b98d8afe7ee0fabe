#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline General {

/// Lets a button or an animation event reach code that subscribed to it.
class EventProvider final : public BaseBehaviour {
public:
    static void Describe(Type<EventProvider>& type);

    Event<> EventFired;

    void FireEvent() const { EventFired.Raise(); }
};

}
