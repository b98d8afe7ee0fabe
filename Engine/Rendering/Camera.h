#pragma once

#include "Engine/Rendering/Pixels.h"

namespace Kestrane::Engine {

/// Shows an upright rectangle of the world, centred on itself. Screen points are pixels from the lower left; viewport
/// points run from 0 to 1 over the camera's own part of the screen. Their z is the distance from the camera.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The enabled camera that is marked as the main one, if any.
    static Ref<Camera> Main();
    /// The enabled cameras, in drawing order.
    static const std::vector<Ref<Camera>>& All();

    /// Half the height that it shows.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Rect PixelRect() const;
    float Aspect() const { return PixelRect().width / PixelRect().height; }
    /// What it shows, at its own aspect or another.
    Rect WorldRect() const { return WorldRect(Aspect()); }
    Rect WorldRect(float aspect) const;
    bool Sees(Layer layer) const;
    const std::optional<Color>& Background() const { return _background; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    /// Draws what it sees now into a picture of that size; nothing while the game runs without drawing.
    std::optional<Pixels> RenderToPixels(Vector2Int size) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _orthographicSize = 5;
    /// Its part of the screen, as fractions.
    Rect _viewport{0, 0, 1, 1};
    /// A higher one is drawn over a lower one.
    int _depth = 0;
    /// Without one, what the lower cameras drew shows through.
    std::optional<Color> _background;
    std::vector<Layer> _layers{Layer::Default, Layer::Interface};
    bool _isMain = false;
};

}
