#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Playtest {

struct SessionSettings {
    std::string dataFolder;
    std::uint32_t seed = 1;
    /// Also draws every frame, offscreen.
    bool isRendering = false;
    Vector2Int size{540, 960};
    bool areCheatsAllowed = false;
    std::string contentUrl;
    double frameSeconds = 1.0 / 60;
    std::vector<std::filesystem::path> contentFolders = Application::InstalledContent();
};

/// What the frames since the last look have cost, in real time.
struct FrameStats {
    int frames = 0;
    double meanMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    int drawCallsMax = 0;
};

/// A command could not be carried out.
class PlaytestError : public Error {
public:
    using Error::Error;
};

/// One run of the real game, from its first scene, on a clock that moves only when frames are run.
class Session {
public:
    /// In simulated seconds.
    static constexpr double LongestWait = 60;

    explicit Session(SessionSettings settings);
    /// Without `Quit`, this is the game being killed: nothing is saved.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const SessionSettings& Settings() const { return _settings; }
    void SetFrameSeconds(double seconds) { _settings.frameSeconds = seconds; }

    void RunFrame() { RunFrame(_settings.frameSeconds); }
    /// One frame of that length. Throws `PlaytestError` once the game has quit.
    void RunFrame(double seconds);
    void RunFor(double seconds);
    /// Throws `PlaytestError`, naming `what` it waited for, after `LongestWait`.
    void RunUntil(std::string_view what, const Delegate<bool()>& condition);
    /// An orderly end.
    void Quit();

    FrameStats TakeStats();
    /// The errors and exceptions that the game has logged.
    const std::vector<std::string>& LoggedErrors() const { return _loggedErrors; }

private:
    void OnLogWritten(const LogEntry& entry);

    SessionSettings _settings;
    Application _application;
    std::vector<std::string> _loggedErrors;
    std::vector<double> _frameMs;
    int _drawCallsMax = 0;
    bool _hasQuit = false;
};

}
