#include "Game/Rooms/RoomUiFollowers.h"

#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Rooms/RoomCameraHolder.h"

namespace Kestrane::Game::Runtime::inline Rooms {

namespace {

Vector2 OnCanvas(const Camera& camera, const Transform& target, const RectTransform& canvas) {
    const Vector3 viewport = camera.WorldToViewportPoint(target.Position());
    const Rect rect = canvas.GetRect();
    return {viewport.x * rect.width, viewport.y * rect.height};
}

}

KESTRANE_TYPE(RoomUiTransformFollower);

void RoomUiTransformFollower::Describe(Type<RoomUiTransformFollower>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("FollowTo", &RoomUiTransformFollower::FollowTo);
}

void RoomUiTransformFollower::InjectDependencies(DependencyContainer& container) {
    _roomCameraHolder = container.Resolve<RoomCameraHolder>();
}

void RoomUiTransformFollower::LateUpdate() {
    const Ref<RectTransform> rect = GetGameObject()->GetComponent<RectTransform>();
    if (!FollowTo || !rect) {
        return;
    }
    rect->SetAnchoredPosition(
        OnCanvas(*_roomCameraHolder->RoomCamera(), *FollowTo, *_roomCameraHolder->CanvasRectTrans()));
}

KESTRANE_TYPE(ScreenSpaceUIFollower);

void ScreenSpaceUIFollower::Describe(Type<ScreenSpaceUIFollower>& type) {
    type.Is<BaseBehaviour>()
        .Field("uiElementToFollow", &ScreenSpaceUIFollower::uiElementToFollow)
        .Field("uiElementToTransCanvas", &ScreenSpaceUIFollower::uiElementToTransCanvas)
        .Field("roomCam", &ScreenSpaceUIFollower::roomCam)
        .Field("mainCanvRect", &ScreenSpaceUIFollower::mainCanvRect)
        .Field("canvasScaler", &ScreenSpaceUIFollower::canvasScaler);
}

void ScreenSpaceUIFollower::Update() {
    const Vector2 position = OnCanvas(*roomCam, *uiElementToFollow, *mainCanvRect);
    uiElementToTransCanvas->SetAnchoredPosition(position);
    if (canvasScaler) {
        reference_x = canvasScaler->ReferenceResolution().x;
        reference_y = canvasScaler->ReferenceResolution().y;
    }
}

}
