#include "Engine/Rendering/Screen.h"

namespace Kestrane::Engine {
namespace {

struct ScreenState {
    Vector2Int size{540, 960};
    float dpi = 160;
};

}

Vector2Int Screen::Size() {
    return Services::Get<ScreenState>().size;
}

float Screen::Dpi() {
    return Services::Get<ScreenState>().dpi;
}

void Screen::SetSize(Vector2Int size) {
    Services::Get<ScreenState>().size = glm::max(size, 1);
}

void Screen::SetDpi(float dpi) {
    Services::Get<ScreenState>().dpi = dpi;
}

}
