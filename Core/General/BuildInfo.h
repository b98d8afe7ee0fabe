/*
 * Declares a small value type with the version, platform and revision of a build. It has no
 * setters: the values come from the constructor or from Sync.
 */
#pragma once

#include "Core/Synchronization/ISynchronizable.h"
#include "Core/Utils/Platform.h"

#include <string>

namespace Kestrane::Core::Runtime::inline General {

/// The record of one build, with its JSON file.
class BuildInfo final : public ISynchronizable {
public:
    // Deserealize starts from this empty record and lets Sync fill it.
    BuildInfo() = default;
    BuildInfo(std::string applicationVersion, Platform platform, std::string revision)
        : _applicationVersion(std::move(applicationVersion)), _platform(platform), _revision(std::move(revision)) {}

    static void Serialize(BuildInfo info, const std::string& path);
    /// Throws `IoError` or `FormatError`.
    static BuildInfo Deserealize(const std::string& path);

    const std::string& ApplicationVersion() const { return _applicationVersion; }
    Platform GetPlatform() const { return _platform; }
    const std::string& Revision() const { return _revision; }

    void Sync(State& state) override;

private:
    std::string _applicationVersion;
    // Initialised so that a default record never holds an indeterminate platform.
    Platform _platform = Platform::Windows;
    std::string _revision;
};

}
