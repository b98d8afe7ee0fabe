/*
 * Writes a build record to a JSON file and reads it back. Both directions go through Sync, so they
 * share the same keys.
 */
#include "Core/General/BuildInfo.h"

#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/SerializationState.h"
#include "Core/Synchronization/SynchronizationExtensions.h"
#include "Engine/Files/FileSystem.h"

namespace Kestrane::Core::Runtime::inline General {

void BuildInfo::Serialize(BuildInfo info, const std::string& path) {
    SerializationState state;
    info.Sync(state);
    const std::unique_ptr<Stream> file = FileSystem::OpenWrite(path);
    // The record arrives by value because Sync is not const, even when it writes.
    JsonNodeSerializer(true).Serialize(*file, state.Root());
    file->Close();
}

BuildInfo BuildInfo::Deserealize(const std::string& path) {
    const auto root =
        std::dynamic_pointer_cast<DictionaryNode>(JsonNodeSerializer().Deserialize(*FileSystem::OpenRead(path)));
    // The cast gives null for a root of another kind, such as a JSON array.
    if (!root) {
        throw FormatError("The build information in " + path + " is not a JSON object.");
    }
    DeserializationState state(root);
    BuildInfo info;
    info.Sync(state);
    return info;
}

void BuildInfo::Sync(State& state) {
    // These keys are the file format: after a rename, files already written would no longer match.
    state.SyncString("applicationVersion", _applicationVersion);
    SynchronizationExtensions::SyncEnum(state, "platform", _platform, Platform::Windows);
    state.SyncString("revision", _revision);
}

}
