/*
 * Runs an application over a temporary folder for each test, steps it in frames of fixed length
 * and judges the test by its log. Listening begins before the application starts and ends after it
 * shuts down, so errors from both ends count. The `Take` methods remove the messages that a test
 * expects, and `TearDown` fails on any error that is left.
 */
#include "Tests/Support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace Kestrane::Tests {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kestrane-XXXXXX";
    // `mkdtemp` writes the chosen name over the X's, so afterwards `pattern` holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw IoError("Cannot make a temporary folder.");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // An exception that left a destructor would end the whole run, so a failed removal is passed
    // over.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

EngineTest::EngineTest() {
    Log::SetEcho(false);
    Log::Written() += {this, &EngineTest::OnLogWritten};
    std::filesystem::create_directory(DataFolder());
    StartApplication();
}

void EngineTest::TearDown() {
    _application->Shutdown();
    _application.reset();
    Log::Written() -= {this, &EngineTest::OnLogWritten};
    for (const LogEntry& entry : _log) {
        EXPECT_LT(entry.level, LogLevel::Error) << "logged: " << entry.message << " <" << entry.context << ">";
    }
}

void EngineTest::StartApplication() {
    ApplicationSettings settings;
    settings.dataFolder = DataFolder();
    settings.contentFolders = Application::InstalledContent();
    // Comes last, so that what a test writes goes over the installed content.
    settings.contentFolders.push_back(_folder.Path() / "Content");
    // On a restart, this destroys the old application before it makes the new one.
    _application.emplace(std::move(settings));
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _application->RunFrame(FrameSeconds);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, and 0.008 seconds are none.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const Delegate<bool()>& condition, double seconds) {
    // Asks before each frame, so a condition that already holds costs no frame.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0 && !condition(); --frames) {
        RunFrames();
    }
    return condition();
}

void EngineTest::Restart() {
    _application->Shutdown();
    StartApplication();
}

void EngineTest::WriteContent(const std::string& name, std::string_view text) const {
    const std::filesystem::path file = _folder.Path() / "Content" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

Ref<GameObject> EngineTest::Spawn(std::string_view templateJson) {
    // A number for each call keeps one template from overwriting another.
    const std::string path = "Spawned" + std::to_string(++_spawnCount);
    WriteContent(path + ".template.json", templateJson);
    return Assets::Load<GameObject>(path)->Clone();
}

std::vector<std::string> EngineTest::TakeErrors() {
    return Take(LogLevel::Error, LogLevel::Exception);
}

std::vector<std::string> EngineTest::TakeWarnings() {
    return Take(LogLevel::Warning, LogLevel::Warning);
}

std::vector<std::string> EngineTest::Take(LogLevel lowest, LogLevel highest) {
    std::vector<std::string> messages;
    std::erase_if(_log, [&](const LogEntry& entry) {
        const bool isTaken = entry.level >= lowest && entry.level <= highest;
        if (isTaken) {
            messages.push_back(entry.message);
        }
        return isTaken;
    });
    return messages;
}

void EngineTest::OnLogWritten(const LogEntry& entry) {
    _log.push_back(entry);
}

}
