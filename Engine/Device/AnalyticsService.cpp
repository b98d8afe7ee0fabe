/*
 * Writes each event as one line of JSON at the end of a file, then raises `Recorded` for listeners
 * in the program.
 */
#include "Engine/Device/AnalyticsService.h"

#include "Engine/Base/Log.h"
#include "Engine/Device/DesktopForm.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Json/JsonWriter.h"

namespace Kestrane::Engine {

std::shared_ptr<IAnalyticsService> IAnalyticsService::CreateDefault() {
    return DesktopForm<DesktopAnalyticsService>();
}

void DesktopAnalyticsService::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Name("event");
    writer.Value(name);
    writer.Name("parameters");
    writer.BeginObject();
    for (const auto& [key, value] : parameters) {
        writer.Name(key);
        // The visit calls Value with the type that the variant holds, so numbers and booleans need
        // not be turned into strings first.
        std::visit([&](const auto& plain) { writer.Value(plain); }, value);
    }
    writer.EndObject();
    writer.EndObject();

    // A full disk must not interrupt whatever the player did to cause the event.
    Log::Guard(nullptr, [&] { FileSystem::Append(DataFolder::PathOf("analytics.jsonl"), writer.Text() + "\n"); });
    // Listeners get the original name and parameters, not the JSON.
    Recorded.Raise(name, parameters);
}

}
