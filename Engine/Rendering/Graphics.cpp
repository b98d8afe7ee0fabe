/*
 * Draws a frame as a row of passes, one for each camera and a last one for the overlay, where a
 * null camera stands for the overlay. A pass fills the one shared `_list` afresh and hands it to
 * the device, so passes must follow one another and never nest. `DrawScreen` and `Capture` run the
 * same passes and differ in the target and in what they count.
 */
#include "Engine/Rendering/Graphics.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GlDevice.h"
#include "Engine/Rendering/Screen.h"

namespace Kestrane::Engine {
namespace {

/// What shows where nothing is drawn: the palette's deep plum.
constexpr Color EmptyScreenColor{0.243F, 0.145F, 0.278F, 1};

// Shares ownership of the texture, so it outlives the wait in the queue. The service is looked up
// only on running; without one the operation does nothing.
class TexturePreparation final : public AsyncOperation {
public:
    explicit TexturePreparation(std::shared_ptr<const Texture> texture) : _texture(std::move(texture)) {}

private:
    void Run() override {
        if (Graphics* graphics = Services::Find<Graphics>()) {
            graphics->Prepare(*_texture);
        }
    }
    bool IsHeavy() const override { return true; }

    std::shared_ptr<const Texture> _texture;
};

}

Graphics::Graphics() : _device(std::make_unique<GlDevice>()) {}

// Defaulted here because `GlDevice` is only declared in the header, and `unique_ptr` needs the
// whole type to delete it.
Graphics::~Graphics() = default;

void Graphics::DrawScreen() {
    _drawCalls = 0;
    const RectInt column = Screen::Column();
    // Cleared before the origin moves, since this rectangle counts from the window's own corner.
    if (column.Size() != Screen::WindowSize()) {
        _device->Clear(Rect::FromCorners({}, Screen::WindowSize()), EmptyScreenColor);
    }
    _device->SetOrigin(column.Min());
    DrawAllPasses();
    _device->SetOrigin({});
    _device->ReleaseIdleTextures();
}

void Graphics::Prepare(const Texture& texture) {
    _device->Prepare(texture);
}

std::shared_ptr<AsyncOperation> Graphics::PrepareAsync(std::shared_ptr<const Texture> texture) {
    auto operation = std::make_shared<TexturePreparation>(std::move(texture));
    LoadingQueue::Add(operation);
    return operation;
}

Pixels Graphics::Capture(Vector2Int size, const Camera* camera) {
    const Rect whole = Rect::FromCorners({}, size);
    // `DrawPass` adds to the counter, so it is put back afterwards and `DrawCalls` still tells of
    // the last screen.
    const int drawCalls = _drawCalls;
    Pixels pixels = _device->DrawToPixels(size, [&] {
        if (camera) {
            _device->Clear(whole, Color::Clear());
            DrawPass(camera, whole);
        } else {
            DrawAllPasses();
        }
    });
    _drawCalls = drawCalls;
    return pixels;
}

void Graphics::DrawAllPasses() {
    _device->Clear(Screen::SafeArea(), EmptyScreenColor);
    for (const Ref<Camera>& camera : Camera::All()) {
        DrawPass(&*camera, camera->PixelRect());
    }
    DrawPass(nullptr, Screen::SafeArea());
}

void Graphics::DrawPass(const Camera* camera, Rect pixels) {
    if (camera && camera->Background()) {
        _device->Clear(pixels, *camera->Background());
    }
    _list.Clear();
    _scenes.Draw(camera, _list);
    if (!camera) {
        DrawingOverlay.Raise(_list);
    }
    // A camera's world rectangle follows the shape of its target: 1080 by 1920 pixels ask for a
    // ratio of 0.5625. The overlay shows exactly the pixels it covers, so one of its units is one
    // pixel.
    _device->Draw(_list, camera ? camera->WorldRect(pixels.width / pixels.height) : pixels, pixels);
    _drawCalls += static_cast<int>(_list.Batches().size());
}

}
