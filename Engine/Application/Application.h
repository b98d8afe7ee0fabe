#pragma once

#include "Engine/Base/Event.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Kestrane::Engine {

class Component;

/// The steps of one frame, in order. Pending `Start` callbacks run before each.
enum class FramePhase {
    Input,
    /// Queued loads, and polling the network.
    Loading,
    FixedUpdate,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    /// What follows the final positions: particles, trails, sound.
    Effects,
    /// The last chance to change what canvases show.
    BeforeLayout,
    Layout,
    Gui,
    Draw,
    EndOfFrame,
};

struct ApplicationSettings {
    /// Where saves and preferences live. It must exist.
    std::filesystem::path dataFolder;
    /// Later folders hide earlier ones.
    std::vector<std::filesystem::path> contentFolders;
    /// Where labelled content is downloaded from; empty when it ships with the game.
    std::string contentUrl;
    bool areCheatsAllowed = false;
    std::vector<std::string> commandLine;
};

/// One run of the game: it owns the scenes and the `Services`, and steps them a frame at a time. There is one at a
/// time. Its host (the window, the playtest tool, a test) supplies the time and the device's reports.
class Application {
public:
    explicit Application(ApplicationSettings settings);
    /// Frees everything and runs no game code; an orderly end calls `Shutdown` first.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void RunFrame(double seconds);
    /// Announces the quit, then unloads the scenes, last first, and the objects that survive loads.
    void Shutdown();

    /// Losing focus is also the phone's pause.
    static void ReportFocus(bool hasFocus);
    static void ReportLowMemory();

    /// The folders beside the executable that the build fills.
    static std::vector<std::filesystem::path> InstalledContent();

    static const ApplicationSettings& Settings();
    /// Asks the host to end the run after this frame.
    static void Quit();
    static bool IsQuitRequested();

    /// Raised in every frame, after the engine's own work of that phase. A handler's exception is logged.
    static Event<>& On(FramePhase phase);
    static Event<bool>& FocusChanged();
    static Event<>& LowMemory();

private:
    static void Broadcast(const Action<Component&>& callback);
};

}
