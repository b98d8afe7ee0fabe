/*
 * Supplies the built-in debug sections: device facts, build facts and the named debug properties.
 * Each writer registers its `Write` with the states system during injection, and its text is made
 * anew whenever the section is drawn open or dumped. The build manifest is the exception: it is
 * parsed once, at injection, and without a readable one that section is not registered.
 */
#include "Core/Debug/DebugWriters.h"

#include "Core/Canvases/ScreenController.h"
#include "Core/Debug/DebugPropertiesSystem.h"
#include "Core/Debug/DebugStatesSystem.h"
#include "Core/Extensions/StringBuilderExtensions.h"
#include "Core/Utils/PlatformUtils.h"
#include "Engine/Device/BuildFacts.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceFacts.h"
#include "Engine/Json/JsonReader.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Debug {

namespace {

/// Throws `FormatError` unless the text is a JSON object.
std::vector<std::pair<std::string, std::string>> ReadManifest(const std::string& manifest) {
    using Kind = JsonToken::Kind;
    JsonReader reader(manifest, JsonReader::Extent::WholeText);
    if (reader.Next().kind != Kind::BeginObject) {
        throw FormatError("The manifest is not an object.");
    }
    std::vector<std::pair<std::string, std::string>> members;
    // Peeking leaves the token in the reader, so the loop stops at the closing brace without
    // consuming it. Members keep the manifest's order, and a repeated name gives a repeated entry.
    while (reader.Peek().kind == Kind::Name) {
        std::string name = reader.Next().text;
        // The value is peeked at so that `SkipValue` can pass over it whole, even if it is a
        // nested object or array. The entry has to be stored before that call, as `value` refers
        // to the reader's current token.
        const JsonToken& value = reader.Peek();
        // Booleans get their text from `ToText`, and other values use the token's own. For
        // {"branch": "main", "debug": true} the entries are branch with main, and debug with
        // `ToText(true)`.
        const bool isBool = value.kind == Kind::True || value.kind == Kind::False;
        members.emplace_back(std::move(name), isBool ? ToText(value.kind == Kind::True) : value.text);
        reader.SkipValue();
    }
    return members;
}

}

void SystemInfoDebugWriter::InjectDependencies(DependencyContainer& container) {
    // Resolved before registering, because `Write` uses the screen without a check.
    _screen = container.Resolve<ScreenController>();
    container.Resolve<DebugStatesSystem>()->RegisterWriter("System Info", {this, &SystemInfoDebugWriter::Write});
}

void SystemInfoDebugWriter::Write(std::string& text) const {
    const auto line = [&](std::string_view name, const auto& value) {
        StringBuilderExtensions::AppendParameter(text, name, value);
    };
    // Rounds up to whole gigabytes, since devices often report a little less than their nominal
    // memory. 7680 gives 8703 / 1024 = 8, and 8192 also gives 8, but 8193 gives 9.
    const auto gigabytes = [](int megabytes) { return fmt::format("{}GB", (megabytes + 1023) / 1024); };
    const DeviceFacts& facts = Services::Get<DeviceFacts>();
    const IDevice& device = Services::Get<IDevice>();
    const Rect safeArea = _screen->SafeArea();

    line("Device Model", facts.model);
    line("Device Name", facts.name);
    line("Operating System", facts.operatingSystem);
    line("System Memory Size", gigabytes(facts.memoryMegabytes));
    line("Processor Type", facts.processorType);
    line("Processor Frequency", facts.processorMegahertz);
    line("Processor Count", facts.processorCount);
    line("Graphics Device Name", facts.graphicsDeviceName);
    line("Graphics Device Type", facts.graphicsDeviceType);
    line("Graphics Device Version", facts.graphicsDeviceVersion);
    line("Graphics Memory Size", gigabytes(facts.graphicsMemoryMegabytes));
    line("Graphics Shader Model", facts.graphicsShaderLevel);
    line("Battery Level", device.BatteryLevel());
    line("Battery Status", device.GetBatteryStatus());
    line("Screen Size", fmt::format("{}x{}", _screen->Width(), _screen->Height()));
    line("Screen DPI", _screen->DPI());
    line("Screen Safe Area",
         fmt::format("(x:{}, y:{}, width:{}, height:{})", safeArea.x, safeArea.y, safeArea.width, safeArea.height));
    line("Free Disk Space", fmt::format("{}MB", device.FreeDiskMegabytes()));
    line("Wi-Fi SSID", fmt::format("'{}'", PlatformUtils::GetWiFiSSID()));
}

void BuildInfoDebugWriter::InjectDependencies(DependencyContainer& container) {
    const std::string& manifest = Services::Get<BuildFacts>().manifest;
    // A build without a manifest is accepted silently, while one that cannot be parsed is logged.
    // Either way the whole section is missing, including the version and application id.
    if (manifest.empty()) {
        return;
    }
    try {
        _parameters = ReadManifest(manifest);
    } catch (const FormatError&) {
        Log::Error("Can't deserialize build manifect.\n" + manifest);
        return;
    }
    container.Resolve<DebugStatesSystem>()->RegisterWriter("Build Info", {this, &BuildInfoDebugWriter::Write});
}

void BuildInfoDebugWriter::Write(std::string& text) const {
    // These two come from `BuildFacts` directly, not from the manifest, whose entries follow in
    // their own order.
    StringBuilderExtensions::AppendParameter(text, "Build Version", Services::Get<BuildFacts>().version);
    StringBuilderExtensions::AppendParameter(text, "Application Id", Services::Get<BuildFacts>().applicationId);
    for (const auto& [name, value] : _parameters) {
        StringBuilderExtensions::AppendParameter(text, name, value);
    }
}

void PropertiesDebugWriter::InjectDependencies(DependencyContainer& container) {
    container.Resolve<DebugStatesSystem>()->RegisterWriter("Properties", {this, &PropertiesDebugWriter::Write});
    _debugPropertiesSystem = container.Resolve<DebugPropertiesSystem>();
}

void PropertiesDebugWriter::Write(std::string& text) const {
    // The names are fetched on each write, so properties registered later show up too. The list is
    // a copy, so a provider that adds or removes properties does not disturb the loop.
    for (const std::string& name : Required(_debugPropertiesSystem).PropertyNames()) {
        StringBuilderExtensions::AppendParameter(text, name, _debugPropertiesSystem->GetValue(name));
    }
}

}
