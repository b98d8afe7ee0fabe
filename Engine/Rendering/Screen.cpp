/*
 * Keeps the window's size, the column of it that the game fills and the dpi in one shared state.
 * The getters read it, and the host's setters write window and column together, so that the two
 * agree.
 */
#include "Engine/Rendering/Screen.h"

namespace Kestrane::Engine {
namespace {

/// Width over height of the widest screen that the game is laid out for.
constexpr int WidestWidth = 3;
constexpr int WidestHeight = 4;

struct ScreenState {
    Vector2Int window{540, 960};
    RectInt column{0, 0, 540, 960};
    float dpi = 160;
};

}

Vector2Int Screen::Size() {
    return Services::Get<ScreenState>().column.Size();
}

float Screen::Dpi() {
    return Services::Get<ScreenState>().dpi;
}

RectInt Screen::ColumnOf(Vector2Int window) {
    const Vector2Int size = glm::max(window, 1);
    // Multiplied crosswise to compare the ratios without rounding: 540x960 gives 2160 <= 2880 and
    // is shown whole.
    if (size.x * WidestHeight <= size.y * WidestWidth) {
        return {0, 0, size.x, size.y};
    }
    // A window of 1920x1080 gets a column 810 wide that starts at x 555. At a height of 1 the
    // division gives 0, hence the minimum.
    const int width = std::max(1, size.y * WidestWidth / WidestHeight);
    return {(size.x - width) / 2, 0, width, size.y};
}

RectInt Screen::Column() {
    return Services::Get<ScreenState>().column;
}

Vector2Int Screen::WindowSize() {
    return Services::Get<ScreenState>().window;
}

void Screen::SetWindowSize(Vector2Int window) {
    auto& state = Services::Get<ScreenState>();
    state.window = glm::max(window, 1);
    state.column = ColumnOf(state.window);
}

void Screen::SetSize(Vector2Int size) {
    auto& state = Services::Get<ScreenState>();
    state.window = glm::max(size, 1);
    state.column = {0, 0, state.window.x, state.window.y};
}

void Screen::SetDpi(float dpi) {
    Services::Get<ScreenState>().dpi = dpi;
}

}
