/*
 * Opens the SDL window with its OpenGL ES 3 context, tells `Screen` its size and density, and
 * shows the finished frame. `Open` builds the window first, then the graphics that need its
 * context, and hooks `Draw` into the draw phase. SDL counts in the desktop's points from the top
 * left, while the game counts in pixels from the bottom left of a column; `ToScreen` converts
 * between them with the sizes that `Measure` stored.
 */
#include "Engine/Window/Window.h"

#include "Engine/DebugGui/ImGuiBackend.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Strings.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

namespace Kestrane::Engine {
namespace {

/// The software OpenGL driver is loaded and unloaded with every window. Kept loaded, a second window opens sooner,
/// and what the driver holds for itself is not taken for a leak by the leak checker once the library is gone (which
/// can also make the checker itself crash).
void KeepGraphicsDriverLoaded() {
    // A static initialiser runs once per process, however many windows are opened. The handles are
    // not closed, and `RTLD_NODELETE` keeps the libraries in memory when others close theirs.
    static const bool isKept = [] {
        void* const egl = dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
        Dl_info info{};
        // The driver is looked up beside the library that really got loaded: from
        // /usr/lib/libEGL_mesa.so.0 it follows that the driver is /usr/lib/dri/swrast_dri.so.
        // Where a step fails the window opens all the same, without this help.
        if (egl == nullptr || dladdr(dlsym(egl, "__egl_Main"), &info) == 0 || info.dli_fname == nullptr) {
            return false;
        }
        const std::filesystem::path driver =
            std::filesystem::path(info.dli_fname).parent_path() / "dri" / "swrast_dri.so";
        return dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE) != nullptr;
    }();
    static_cast<void>(isKept);
}

constexpr int LongestWindowSide = 8192;
constexpr int UsualRefreshRate = 60;
/// The interface is laid out for a phone, where one point is a 160th of an inch.
constexpr float PointsPerInch = 160;

std::shared_ptr<void> StartVideo(bool isOffscreen) {
    // The hints come before `SDL_Init`, which reads some of them. The first keeps SDL from putting
    // its own handlers on SIGINT and SIGTERM, which `MainLoop` uses. The second stops SDL from
    // repeating touches as mouse events, which would report a finger twice. The third lets the
    // click that focuses the window count as a click in the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (isOffscreen) {
        // With override priority the choice also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw NotSupportedError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
    // The pointer is null, yet its deleter still runs when the last owner lets go. Made right
    // after `SDL_Init`, it also shuts SDL down when the check below throws.
    std::shared_ptr<void> video(nullptr, [](void*) { SDL_Quit(); });
    // Left to choose, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that shows nothing is accepted if it was asked for, by the offscreen setting or by
    // the environment.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw NotSupportedError("There is no display to open a window on.");
    }
    return video;
}

Vector2Int SizeThatFitsTheDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return Screen::Size();
    }
    // A tenth is left for the title bar.
    return Vector2Int(9, 16) * std::max(1, std::min(usable.w / 9, usable.h * 9 / 10 / 16));
}

}

Window& Window::Open(const WindowSettings& settings) {
    // Services end last first, so the graphics go while their context is still there.
    const auto window = std::make_shared<Window>(settings);
    // `Services` shares ownership from here on, which keeps the returned reference valid after
    // this function ends.
    Services::Provide<Window>(window);
    const auto graphics = std::make_shared<Graphics>();
    Services::Provide<Graphics>(graphics);
    Services::Provide<GuiBackend>(std::make_shared<ImGuiBackend>(*graphics));
    Application::On(FramePhase::Draw) += {window.get(), &Window::Draw};
    return *window;
}

Vector2Int Window::ParseSize(std::string_view text) {
    if (const std::vector<std::string> sides = Strings::Split(text, 'x'); sides.size() == 2) {
        // A side that is not a number becomes 0 and fails the range check below, so "axb" and
        // "0x960" end in the same error. "540" and "1x2x3" already fail on the number of sides.
        const Vector2Int size(TryParse<int>(sides[0]).value_or(0), TryParse<int>(sides[1]).value_or(0));
        if (std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= LongestWindowSide) {
            return size;
        }
    }
    throw FormatError(fmt::format("'{}' is not a size: write WxH, each from 1 to {}.", text, LongestWindowSide));
}

// `_isOffscreen` is declared before `_video`, so it is already set when `StartVideo` reads it. If
// the constructor throws later on, the members made so far are released in reverse order: context,
// window, video.
Window::Window(const WindowSettings& settings) : _isOffscreen(settings.isOffscreen), _video(StartVideo(_isOffscreen)) {
    KeepGraphicsDriverLoaded();
    // SDL applies these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vector2Int size = settings.size ? *settings.size : SizeThatFitsTheDisplay();
    _window.reset(SDL_CreateWindow("Kestrane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  &SDL_DestroyWindow);
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext);
    }
    // Catches a failed window as well as a failed context, since without a window no context is
    // tried.
    if (!_context) {
        throw NotSupportedError(fmt::format("OpenGL ES 3 is not available ({}).", SDL_GetError()));
    }
    // `Screen` needs a size before the first events are placed, and those are handled ahead of the
    // loop's first measurement.
    Measure();
}

bool Window::IsVisible() const {
    Vector2Int pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return pixels.x > 0 && pixels.y > 0 &&
           (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // The mode stays zeroed if SDL can't read it, and a rate of 0 also means that the display
    // doesn't tell. Callers divide by the result, so it must be positive.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

Vector2 Window::ToScreen(Vector2 point) const {
    Vector2Int points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // In a window of 500x800 points and 1000x1600 pixels, the point (100, 200) is pixel (200, 400)
    // from the top, and so (200, 1200) from the bottom, before the column's corner is taken off.
    const Vector2 pixel = point * Vector2(Screen::WindowSize()) / Vector2(glm::max(points, 1));
    return Vector2(pixel.x, static_cast<float>(Screen::WindowSize().y) - pixel.y) - Vector2(Screen::Column().Min());
}

void Window::Measure() const {
    Vector2Int pixels;
    Vector2Int points;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // A window without an area leaves the last size in place, so the layout doesn't have to cope
    // with zero.
    if (pixels.x > 0 && pixels.y > 0) {
        Screen::SetWindowSize(pixels);
        // The density grows with the display's scale: 1000 pixels across 500 points give 160 * 2 =
        // 320.
        Screen::SetDpi(PointsPerInch * static_cast<float>(pixels.x) / static_cast<float>(std::max(points.x, 1)));
    }
}

void Window::Draw() {
    if (!IsVisible()) {
        return;
    }
    Services::Get<Graphics>().DrawScreen();
    if (_isOffscreen) {
        // Nothing else would make the driver do the work within this frame.
        glFinish();
        return;
    }
    // The setting starts out empty, which equals neither true nor false, so the first visible
    // frame sets the swap interval. After that it is set again only when the option changes.
    if (std::exchange(_isVSyncEnabled, FrameTime::IsVSyncEnabled()) != FrameTime::IsVSyncEnabled()) {
        SDL_GL_SetSwapInterval(FrameTime::IsVSyncEnabled() ? 1 : 0);
    }
    SDL_GL_SwapWindow(_window.get());
}

}
