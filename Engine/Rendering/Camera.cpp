/*
 * Keeps the enabled cameras sorted by depth and converts points between world, viewport and
 * screen. `OnEnable` and `OnDisable` maintain the shared list that `Main` and `All` read.
 * Conversions meet in viewport space: `WorldRect` ties it to the world and `PixelRect` to the
 * screen, so the two rectangles must not be empty.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Screen.h"

namespace Kestrane::Engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> byDepth;
};

}

KESTRANE_TYPE(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Is<Component>()
        .Field("_orthographicSize", &Camera::_orthographicSize)
        .Field("_viewport", &Camera::_viewport)
        .Field("_depth", &Camera::_depth)
        .Field("_background", &Camera::_background)
        .Field("_layers", &Camera::_layers)
        .Field("_isMain", &Camera::_isMain);
}

Ref<Camera> Camera::Main() {
    // With several marked, the first in drawing order wins, the one of lowest depth.
    const auto main = std::ranges::find_if(All(), [](const Ref<Camera>& camera) { return camera->_isMain; });
    return main == All().end() ? nullptr : *main;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return Services::Get<EnabledCameras>().byDepth;
}

Rect Camera::PixelRect() const {
    const Vector2 screen = Screen::Size();
    const Vector2 min = _viewport.Min() * screen;
    // At least one pixel each way, since `Aspect` and `ScreenToViewportPoint` divide by this size.
    return Rect::FromCorners(min, glm::max(_viewport.Max() * screen, min + 1.0F));
}

Rect Camera::WorldRect(float aspect) const {
    const Vector2 center = GetTransform()->Position();
    // A size of 5 at aspect 2 shows 20 by 10 units. The lower bound keeps a size of zero or less
    // from giving an empty or inverted rectangle, by which `WorldToViewportPoint` would divide.
    const Vector2 extents = Vector2(aspect, 1) * std::max(_orthographicSize, 1e-3F);
    return Rect::FromCorners(center - extents, center + extents);
}

bool Camera::Sees(Layer layer) const {
    return std::ranges::find(_layers, layer) != _layers.end();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Rect shown = WorldRect();
    return {(Vector2(world) - shown.Min()) / shown.Size(), world.z - GetTransform()->Position().z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Rect shown = WorldRect();
    return {shown.Min() + Vector2(viewport) * shown.Size(), viewport.z + GetTransform()->Position().z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {PixelRect().Min() + Vector2(viewport) * PixelRect().Size(), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {(Vector2(screen) - PixelRect().Min()) / PixelRect().Size(), screen.z};
}

std::optional<Pixels> Camera::RenderToPixels(Vector2Int size) const {
    Graphics* graphics = Services::Find<Graphics>();
    return graphics ? std::optional(graphics->Capture(size, this)) : std::nullopt;
}

void Camera::OnEnable() {
    auto& cameras = Services::Get<EnabledCameras>().byDepth;
    // Goes before the first camera of greater depth, so those of equal depth are drawn in the
    // order they were enabled. The depth is compared here alone; changing it later does not move
    // an enabled camera.
    cameras.insert(std::ranges::find_if(cameras, [this](const Ref<Camera>& other) { return other->_depth > _depth; }),
                   this);
}

void Camera::OnDisable() {
    std::erase(Services::Get<EnabledCameras>().byDepth, Ref(this));
}

}
