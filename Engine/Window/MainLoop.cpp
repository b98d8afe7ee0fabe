/*
 * Drives the application frame by frame until the game, the window or a signal asks to stop. A
 * pass of `Run` first empties SDL's event queue through `Handle`, which sends pointer, key and
 * text events to `Input` and quit, focus and memory events to `Application`. It then has the
 * window measured, runs one frame and sleeps for what `FrameSeconds` leaves of the period.
 * Positions depend on the size that `Screen` was last told, so events are placed by the
 * measurement of the pass before.
 */
#include "Engine/Window/MainLoop.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Window/Window.h"

#include <SDL.h>

#include <csignal>
#include <thread>

namespace Kestrane::Engine {
namespace {

// While the window can't be seen a frame lasts 1 / 5 = 0.2 seconds, so the game goes on at little
// cost.
constexpr int FrameRateWhileUnseen = 5;
/// With vertical sync the display sets the pace. Sleeping a little less than its period leaves that to it, and still
/// keeps a driver that ignores the request from running flat out.
constexpr double SyncedShareOfPeriod = 0.95;

// Written inside a signal handler, where little more than setting a flag of this type is allowed.
// `Run` reads it between frames.
volatile std::sig_atomic_t wasQuitSignalled = 0;

// The back button of Android counts as Escape and the keypad's Enter as Enter. For other keys the
// result is empty and `Handle` drops the press; typed characters arrive separately, as text input.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_F1: return Key::F1;
        default: return std::nullopt;
    }
}

/// Beside the screen's column the window shows nothing of the game: a press there is not the game's, and a finger
/// that slides out of the column stays at its edge, as it would at the edge of a phone's screen.
void ReportPointer(Uint32 type, Vector2 position, int finger) {
    // `position` is in pixels from the lower left corner of the column, the same space as the safe
    // area.
    const Rect screen = Screen::SafeArea();
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) {
        if (screen.Contains(position)) {
            Input::ReportPress(position, finger);
        }
    } else if (type == SDL_MOUSEMOTION || type == SDL_FINGERMOTION) {
        // The far edge of the area is exclusive, hence the 1: in an area 540 pixels wide, a finger
        // at x = 700 is reported at 539.
        Input::ReportMove(glm::clamp(position, screen.Min(), screen.Max() - 1.0F), finger);
    } else {
        // A release is passed on wherever it happens, since a press that began inside may end
        // outside.
        Input::ReportRelease(finger);
    }
}

// SDL gives touches as fractions of the window with y pointing down. In a window of 1000x900
// pixels, a touch at (0.5, 0.25) becomes (500, 675), and with a column that starts at x = 200 it
// becomes (300, 675).
void ReportTouch(const SDL_TouchFingerEvent& touch) {
    // SDL's finger ids have 64 bits. Keeping the low 31 makes the id fit an `int` and never
    // negative.
    const int finger = static_cast<int>(touch.fingerId & std::numeric_limits<int>::max());
    const Vector2 window = Vector2(touch.x, 1 - touch.y) * Vector2(Screen::WindowSize());
    ReportPointer(touch.type, window - Vector2(Screen::Column().Min()), finger);
}

}

MainLoop::MainLoop(Application& application, Window& window) : _application(application), _window(window) {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { wasQuitSignalled = 1; });
    }
}

void MainLoop::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Clock::time_point lastStart = Clock::now();
    // `due` moves on by whole periods rather than from the end of the frame, so small errors in
    // sleeping don't add up.
    Clock::time_point due = lastStart;
    while (wasQuitSignalled == 0 && !Application::IsQuitRequested()) {
        const Clock::time_point start = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Handle(event);
        }
        _window.Measure();
        // The frame is given the time between the last two starts, sleep included. The first one
        // gets almost zero.
        _application.RunFrame(Seconds(start - std::exchange(lastStart, start)).count());

        // Time lost in a stall is not made up for.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(FrameSeconds())), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_APP_LOWMEMORY: Application::ReportLowMemory(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Application::ReportFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            }
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad's fingers are not on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
                ReportTouch(event.tfinger);
            }
            break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and the repeats are passed on too, so
            // holding Backspace goes on deleting.
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
                Input::ReportKey(*key);
            }
            break;
        case SDL_TEXTINPUT: Input::ReportText(event.text.text); break;
        default: break;
    }
}

void MainLoop::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // `event` is a union, so `motion` may be read only for a motion event. `Handle` sends
        // nothing here but motion and buttons, so the other branch can rely on `button`.
        ReportPointer(event.type, _window.ToScreen({event.motion.x, event.motion.y}), Input::MouseFinger);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        ReportPointer(event.type, _window.ToScreen({event.button.x, event.button.y}), Input::MouseFinger);
    }
}

double MainLoop::FrameSeconds() const {
    if (!_window.IsVisible()) {
        return 1.0 / FrameRateWhileUnseen;
    }
    const int displayRate = _window.RefreshRate();
    // The display's rate also stands in for a target of zero or less. `RefreshRate` is always
    // positive, so neither division below can meet a zero.
    const int rate = FrameTime::TargetFrameRate() > 0 ? FrameTime::TargetFrameRate() : displayRate;
    // At 60 Hz with vertical sync, a target of 60 or 120 gives 0.95 / 60, about 15.8 ms, and the
    // swap waits out the rest. A target of 30 is slower than the display, so the sleep has to set
    // the pace with 1 / 30, about 33.3 ms.
    return FrameTime::IsVSyncEnabled() && rate >= displayRate ? SyncedShareOfPeriod / displayRate : 1.0 / rate;
}

}
