#pragma once

#include "Core/Core.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Engine {
class Camera;
class Texture;
}

namespace Kestrane::Game::Runtime::inline Screenshot {

/// A picture of what a camera shows, kept as a PNG file under the data folder, one file per asset and size.
class ScreenshotData final : public BaseScriptableObject {
public:
    static void Describe(Type<ScreenshotData>& type);

    /// Writes the file anew; the picture is not kept in memory.
    void TakeScreenshot(Ref<Camera> camera) const;
    /// Reads the file into `Texture`, unless a picture is loaded already.
    Routine LoadTexture();
    /// The loaded picture, or null.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void UnloadData() { _texture = nullptr; }

    std::string FilePath() const;

private:
    int _resWidth = 512;
    int _resHeight = 512;
    std::shared_ptr<Texture> _texture;
};

/// Takes a screenshot when its state is entered, with its own camera or else the main one.
class MakeScreenshotAction final : public StateAction {
public:
    static void Describe(Type<MakeScreenshotAction>& type);

private:
    void OnEnter() override;

    Ref<Camera> _camera;
    std::shared_ptr<ScreenshotData> _screenshotData;
};

}
