#pragma once

#include "Engine/Engine.h"

union SDL_Event;

namespace Kestrane::Engine {

class Window;

/// Runs the application in real time: hands it the window's events, and sleeps between its frames.
class MainLoop {
public:
    /// From now on SIGINT and SIGTERM ask for an orderly quit.
    MainLoop(Application& application, Window& window);

    /// Until the game, the window or a signal asks to quit.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    double FrameSeconds() const;

    Application& _application;
    Window& _window;
};

}
