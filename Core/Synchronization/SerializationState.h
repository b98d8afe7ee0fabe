#pragma once

#include "Core/Synchronization/State.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// The writing side: it builds a tree from the fields that it is handed, and never changes them.
class SerializationState final : public State {
public:
    SerializationState();

    using State::Root;

private:
    bool IsLoading() const override { return false; }
    NodePtr Enter(Slot slot, Kind kind) override;
};

}
