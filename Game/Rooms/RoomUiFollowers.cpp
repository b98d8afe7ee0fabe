/*
 * Places interface elements over points of a scene by projecting a world position through a camera
 * onto a canvas, once per frame. Both followers share OnCanvas for the sum and differ in where the
 * camera and canvas come from: an injected holder, or fields of their own.
 */
#include "Game/Rooms/RoomUiFollowers.h"

#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Rooms/RoomCameraHolder.h"

namespace Kestrane::Game::Runtime::inline Rooms {

namespace {

// Scales the viewport fractions by the canvas size: (0.5, 0.25) on a canvas of 1080 by 1920 gives
// (540, 480). The result counts from the viewport's origin, so the moved element has to be
// anchored at that corner.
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
    // Without a target the marker stays where it last was.
    if (!FollowTo || !rect) {
        return;
    }
    rect->SetAnchoredPosition(
        OnCanvas(*_roomCameraHolder->RoomCamera(), *FollowTo, *_roomCameraHolder->CanvasRectTrans()));
}

KESTRANE_TYPE(ScreenSpaceUIFollower);

void ScreenSpaceUIFollower::Describe(Type<ScreenSpaceUIFollower>& type) {
    type.Is<BaseBehaviour>()
        .Field("uiElementToFollow", &ScreenSpaceUIFollower::_uiElementToFollow)
        .Field("uiElementToTransCanvas", &ScreenSpaceUIFollower::_uiElementToTransCanvas)
        .Field("roomCam", &ScreenSpaceUIFollower::_roomCam)
        .Field("mainCanvRect", &ScreenSpaceUIFollower::_mainCanvRect)
        .Field("canvasScaler", &ScreenSpaceUIFollower::_canvasScaler);
}

// The camera, both elements and the canvas must be set; only the scaler may be absent.
void ScreenSpaceUIFollower::Update() {
    const Vector2 position = OnCanvas(*_roomCam, *_uiElementToFollow, *_mainCanvRect);
    _uiElementToTransCanvas->SetAnchoredPosition(position);
    if (_canvasScaler) {
        _referenceX = _canvasScaler->ReferenceResolution().x;
        _referenceY = _canvasScaler->ReferenceResolution().y;
    }
}

}
