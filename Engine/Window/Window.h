#pragma once

#include "Engine/Engine.h"

struct SDL_Window;

namespace Kestrane::Engine {

struct WindowSettings {
    /// In the desktop's points. Without one it is 9:16 and fits the screen.
    std::optional<Vector2Int> size;
    /// Needs no display and shows nothing; `Graphics::Capture` still sees everything.
    bool isOffscreen = false;
};

/// The surface that the running application is drawn on, once a frame. It is a service, so it closes with the run.
class Window {
public:
    /// Throws `NotSupportedError`, with one line for the player, if there is no display or no OpenGL.
    static Window& Open(const WindowSettings& settings);
    /// Reads "540x960"; throws `FormatError`.
    static Vector2Int ParseSize(std::string_view text);

    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Not minimised, hidden or without an area.
    bool IsVisible() const;
    /// Frames a second of the display that it is on.
    int RefreshRate() const;
    /// From the desktop's points, measured from the top left, to the screen's pixels, which lie outside the screen
    /// beside its column.
    Vector2 ToScreen(Vector2 point) const;
    /// Tells `Screen` the present size of the window, and so of its column, and the density.
    void Measure() const;

private:
    void Draw();

    bool _isOffscreen;
    std::optional<bool> _isVSyncEnabled;
    // Each needs the one before it.
    std::shared_ptr<void> _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
};

}
