/*
 * Dates go to State whole through a synchronizer, while vectors and spans are broken into plain
 * fields whose keys extend the id.
 */
#include "Core/Synchronization/SynchronizationExtensions.h"

#include "Engine/Base/Log.h"
#include "Engine/Strings/Parse.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

void SynchronizationExtensions::SyncDateTime(State& state, const std::string& id, DateTime& dateTime) {
    state.SyncObject(id, dateTime, DateTimeSynchronizer());
}

void SynchronizationExtensions::SyncDateTime(State& state, const std::string& id, DateTime& dateTime,
                                             DateTimeKind kind) {
    state.SyncObject(id, dateTime, DateTimeSynchronizerWithKind(kind, id));
}

void SynchronizationExtensions::SyncVector2(State& state, const std::string& id, Vector2& value) {
    state.SyncFloat(id + ".x", value.x);
    state.SyncFloat(id + ".y", value.y);
}

void SynchronizationExtensions::SyncVector3(State& state, const std::string& id, Vector3& value) {
    state.SyncFloat(id + ".x", value.x);
    state.SyncFloat(id + ".y", value.y);
    state.SyncFloat(id + ".z", value.z);
}

void SynchronizationExtensions::SyncTimeTicks(State& state, const std::string& id, TimeSpan& span) {
    // The span passes through text both ways: text starts as the current count, the sync call may
    // replace it, and whatever it holds afterwards is parsed back.
    std::string text = std::to_string(span.Ticks());
    state.SyncString(id + ".ticks", text);
    // Text that is no 64-bit integer leaves span as it was.
    if (const std::optional<std::int64_t> ticks = TryParse<std::int64_t>(text)) {
        span = TimeSpan(*ticks);
    } else {
        Log::Error("Error syncing '" + id + "' parameter. Couldn't parse long value");
    }
}

DateTime SynchronizationExtensions::GetDateTime(const DictionaryNode& node, const std::string& id) {
    // Uses the same parsing as DateTimeSynchronizer::Deserialize, so no kind is applied, unlike
    // with DateTimeSynchronizerWithKind.
    return DateTime::Parse(node.GetString(id));
}

}
