#include "Game/Screenshot/ScreenshotData.h"

#include "Engine/Files/DataFolder.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Strings/Format.h"

namespace Kestrane::Game::Runtime::inline Screenshot {

KESTRANE_TYPE(ScreenshotData);
KESTRANE_TYPE(MakeScreenshotAction);

void ScreenshotData::Describe(Type<ScreenshotData>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_resWidth", &ScreenshotData::_resWidth)
        .Field("_resHeight", &ScreenshotData::_resHeight);
}

std::string ScreenshotData::FilePath() const {
    const std::string folder = FileSystem::Combine(DataFolder::Path(), "screenshots");
    return FileSystem::Combine(folder, Format("{0}_{1}_{2}.png", GUID(), _resWidth, _resHeight));
}

void ScreenshotData::TakeScreenshot(Ref<Camera> camera) const {
    const Vector2Int size{_resWidth, _resHeight};
    // Without drawing there are no pixels to read: the file is written all the same, in the picture's size.
    Pixels pixels = camera->RenderToPixels(size).value_or(Pixels(size));
    // The picture has no transparency.
    for (std::size_t alpha = 3; alpha < pixels.bytes.size(); alpha += 4) {
        pixels.bytes[alpha] = 255;
    }
    const std::string path = FilePath();
    // The pictures stay in the data folder: a link in the folder's place is not followed out of it.
    FileSystem::CreateOwnDirectory(FileSystem::DirectoryOf(path));
    FileSystem::WriteAll(path, pixels.EncodePng());
    Log::Info(Format("Took screenshot to: {0}", path), this);
}

Routine ScreenshotData::LoadTexture() {
    if (_texture) {
        co_return;
    }
    const std::string path = FilePath();
    const std::string address = "file://" + path;
    try {
        _texture = std::make_shared<Texture>(Pixels::DecodePng(FileSystem::ReadAll(path)));
    } catch (const std::exception& error) {
        Log::Error(Format("Error loading Texture '{0}': {1}", address, std::string(error.what())), this);
    }
}

void MakeScreenshotAction::Describe(Type<MakeScreenshotAction>& type) {
    type.Field("_camera", &MakeScreenshotAction::_camera)
        .Field("_screenshotData", &MakeScreenshotAction::_screenshotData);
}

void MakeScreenshotAction::OnEnter() {
    Required(_screenshotData).TakeScreenshot(_camera ? _camera : Camera::Main());
    Finish();
}

}
