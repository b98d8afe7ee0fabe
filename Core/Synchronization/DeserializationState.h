#pragma once

#include "Core/Synchronization/State.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// The reading side: it assigns what it finds in a tree, and never changes the tree. Where the tree lacks a container
/// it carries on in an imaginary one, which lets a newer build read an older save and a layout omit what it can.
class DeserializationState final : public State {
public:
    explicit DeserializationState(std::shared_ptr<DictionaryNode> root) : State(std::move(root)) {}

private:
    bool IsLoading() const override { return true; }
    NodePtr Enter(Slot slot, Kind kind) override;
};

}
