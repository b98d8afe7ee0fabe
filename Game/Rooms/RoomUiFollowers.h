#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Camera;
class CanvasScaler;
}

namespace Kestrane::Game::Runtime::inline Rooms {

class RoomCameraHolder;

/// Keeps a marker of the room's canvas over a point of the room, as the room camera sees it.
class RoomUiTransformFollower final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<RoomUiTransformFollower>& type);

    void InjectDependencies(DependencyContainer& container) override;

    Ref<Transform> FollowTo;

private:
    void LateUpdate() override;

    Ref<RoomCameraHolder> _roomCameraHolder;
};

/// Keeps one element over another that a given camera sees, on a canvas of a given size.
class ScreenSpaceUIFollower final : public BaseBehaviour {
public:
    static void Describe(Type<ScreenSpaceUIFollower>& type);

private:
    void Update() override;

    Ref<Transform> _uiElementToFollow;
    Ref<RectTransform> _uiElementToTransCanvas;
    Ref<Camera> _roomCam;
    Ref<RectTransform> _mainCanvRect;
    Ref<CanvasScaler> _canvasScaler;
    float _referenceX = 0;
    float _referenceY = 0;
};

}
