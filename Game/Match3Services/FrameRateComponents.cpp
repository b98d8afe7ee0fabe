/*
 * Frame rate and camera settings applied by components: the limiter sets its rate once on
 * starting, while the camera fixer writes its size again on every update.
 */
#include "Game/Match3Services/FrameRateComponents.h"

#include "Engine/Rendering/Camera.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

namespace {

constexpr int TargetFrameRate = 60;

}

KESTRANE_TYPE(IOSTargetFPSSetter);
KESTRANE_TYPE(FramerateLimiter, BaseBehaviour);
KESTRANE_TYPE(CameraSizeFixer);

void IOSTargetFPSSetter::Describe(Type<IOSTargetFPSSetter>& type) {
    type.Is<BaseBehaviour>().Field("_targetFrameRate", &IOSTargetFPSSetter::_targetFrameRate);
}

void FramerateLimiter::Start() {
    FrameTime::SetTargetFrameRate(TargetFrameRate);
}

void CameraSizeFixer::Describe(Type<CameraSizeFixer>& type) {
    type.Is<BaseBehaviour>()
        .Field("camera", &CameraSizeFixer::_camera)
        .Field("z", &CameraSizeFixer::_z)
        .Field("orthographicSize", &CameraSizeFixer::_orthographicSize);
}

void CameraSizeFixer::Update() {
    // Repeated each update, so a size set elsewhere lasts only until the next one; changes must go
    // through _orthographicSize.
    _camera->SetOrthographicSize(_orthographicSize);
}

}
