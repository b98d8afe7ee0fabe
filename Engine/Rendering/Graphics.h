#pragma once

#include "Engine/Content/AsyncOperation.h"
#include "Engine/Rendering/SceneDrawing.h"

namespace Kestrane::Engine {

class GlDevice;

/// Puts the scenes on screen. A window provides it as a service; without one, the game runs and nothing is drawn.
class Graphics {
public:
    /// Needs a current OpenGL ES 3 context for as long as it lives.
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Every camera, and then the overlay, into the screen's column of the window; the rest of the window is cleared.
    void DrawScreen();
    /// What one camera sees, or with none the whole screen, as a picture.
    Pixels Capture(Vector2Int size, const Camera* camera = nullptr);

    /// Puts a picture on the device ahead of its first draw.
    void Prepare(const Texture& texture);
    /// Prepares a picture in the loading queue, in a frame of its own, so that the frame that first shows a screen's
    /// pictures need not read them all. The frame is taken with or without a window, so that a run without one keeps
    /// the same frames.
    static std::shared_ptr<AsyncOperation> PrepareAsync(std::shared_ptr<const Texture> texture);

    /// Of the last `DrawScreen`.
    int DrawCalls() const { return _drawCalls; }

    /// Raised at the end of the overlay, for what is drawn over everything.
    Event<DrawList&> DrawingOverlay;

private:
    void DrawAllPasses();
    void DrawPass(const Camera* camera, Rect pixels);

    std::unique_ptr<GlDevice> _device;
    SceneDrawing _scenes;
    DrawList _list;
    int _drawCalls = 0;
};

}
