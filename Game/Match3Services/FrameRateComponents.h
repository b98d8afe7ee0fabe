#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Camera;
}

namespace Kestrane::Game::Runtime::inline Match3Services {

/// Where the platform takes a target frame rate from the scene; this build has none, so it does nothing.
class IOSTargetFPSSetter final : public BaseBehaviour {
public:
    static void Describe(Type<IOSTargetFPSSetter>& type);

private:
    void Start() override {}

    int _targetFrameRate = 60;
};

/// Asks for 60 frames a second when it starts.
class FramerateLimiter final : public BaseBehaviour {
private:
    void Start() override;
};

/// Holds a camera's orthographic size, whatever else sets it.
class CameraSizeFixer final : public BaseBehaviour {
public:
    static void Describe(Type<CameraSizeFixer>& type);

private:
    void Update() override;

    Ref<Camera> _camera;
    float _z = 10;
    float _orthographicSize = 15;
};

}
