#pragma once

#include "Core/Synchronization/State.h"
#include "Core/Synchronization/Synchronizers.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// Short ways to sync the common values that a node cannot hold as they are.
class SynchronizationExtensions {
public:
    static void SyncDateTime(State& state, const std::string& id, DateTime& dateTime);
    static void SyncDateTime(State& state, const std::string& id, DateTime& dateTime, DateTimeKind kind);

    template <class T>
    static void SyncEnum(State& state, const std::string& id, T& value, std::type_identity_t<T> defaultValue = {}) {
        state.SyncObject(id, value, defaultValue, EnumSynchronizer<T>());
    }

    // These write "ID.x", "ID.y" and so on beside the object's other fields, unlike `Vector2Synchronizer`.
    static void SyncVector2(State& state, const std::string& id, Vector2& value);
    static void SyncVector3(State& state, const std::string& id, Vector3& value);
    /// The tick count as text, under "ID.ticks".
    static void SyncTimeTicks(State& state, const std::string& id, TimeSpan& span);

    static DateTime GetDateTime(const DictionaryNode& node, const std::string& id);
};

}
