#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

class State;

/// An object that both saves and loads itself through one routine; the state decides the direction.
class ISynchronizable {
public:
    virtual ~ISynchronizable() = default;
    virtual void Sync(State& state) = 0;
};

}
