/*
 * Runs one sync routine against an in-memory state, either to write JSON or to read it back.
 */
#pragma once

#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/SerializationState.h"

namespace Kestrane::Tests {

/// The JSON that a sync routine writes.
inline std::string SaveToJson(const Action<State&>& sync) {
    SerializationState state;
    sync(state);
    return JsonNodeSerializer().Serialize(state.Root());
}

inline void LoadFromJson(std::string_view json, const Action<State&>& sync) {
    // A root that is not a dictionary reaches the state as null.
    DeserializationState state(std::dynamic_pointer_cast<DictionaryNode>(JsonNodeSerializer().Deserialize(json)));
    sync(state);
}

}
