#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Kestrane::Engine {

enum class RenderMode { Overlay, Camera, World };

/// The root of a piece of interface, which is drawn in hierarchy order. An overlay's world units are the screen's
/// pixels; a camera canvas fills its camera's view, so its positions compare with the world's. A canvas inside another
/// goes along with it, unless it overrides sorting.
class Canvas final : public Renderer {
public:
    static void Describe(Type<Canvas>& type);

    Canvas();

    /// The root canvas's.
    RenderMode GetRenderMode() const;
    void SetRenderMode(RenderMode mode);
    /// The root canvas's camera, or the main camera if it names none; empty for an overlay.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool isOverriding) { _overrideSorting = isOverriding; }

    Ref<Canvas> RootCanvas() const;
    bool IsRootCanvas() const;
    /// Pixels of the screen to one unit of the canvas.
    float ScaleFactor() const;
    float ReferencePixelsPerUnit() const { return 100; }

    Vector2 WorldToScreenPoint(Vector3 world) const;
    /// On the canvas's plane.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    /// A screen point in the space of something on a canvas.
    static Vector2 ScreenToLocalPoint(const Transform& transform, Vector2 screen);

    /// What a press at a point of the screen finds on all canvases, from front to back.
    static std::vector<Ref<Transform>> HitsAt(Vector2 screen);

    /// It is drawn by itself, rather than as a part of a canvas above it.
    bool SortsItself() const { return _overrideSorting || IsRootCanvas(); }
    bool IsSeenBy(const Camera* camera) const override;
    void Draw(DrawList& list) override;

    /// Fits every canvas and brings all layout up to date now. `FramePhase::BeforeLayout` announces the regular pass.
    static void ForceUpdateCanvases();

private:
    friend class CanvasSystem;

    void OnEnable() override;
    void OnDisable() override;
    /// Makes a root canvas cover the screen.
    void Fit();
    /// What `WorldCamera` and `ScaleFactor` give when this is the root.
    Ref<Camera> OwnCamera() const;
    float OwnScaleFactor() const;

    RenderMode _renderMode = RenderMode::Camera;
    Ref<Camera> _camera;
    float _planeDistance = 10;
    bool _overrideSorting = false;
};

}
