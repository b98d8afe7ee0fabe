#pragma once

#include "Engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Kestrane::Tests {

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A running application without a window, with a data folder of its own. It sees the game's content, under whatever
/// the test writes. An error or exception in the log fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    void TearDown() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false if it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const Delegate<bool()>& condition, double seconds = 10);
    /// Quits in order and starts a new application on the same folders.
    void Restart();

    /// Adds a content file, as "Scenes/A.scene.json".
    void WriteContent(const std::string& name, std::string_view text) const;
    /// Clones a template given as JSON into the active scene.
    Ref<GameObject> Spawn(std::string_view templateJson);

    /// The messages of the errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    const std::vector<LogEntry>& LogEntries() const { return _log; }

    std::filesystem::path DataFolder() const { return _folder.Path() / "Data"; }
    /// For a test that runs the frames itself, in real time.
    Application& RunningApplication() { return *_application; }

private:
    void StartApplication();
    void OnLogWritten(const LogEntry& entry);
    std::vector<std::string> Take(LogLevel lowest, LogLevel highest);

    TemporaryFolder _folder;
    std::vector<LogEntry> _log;
    std::optional<Application> _application;
    int _spawnCount = 0;
};

}
