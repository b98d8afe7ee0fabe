/*
 * Registers the room camera with its canvas, and places the winning view's object from that
 * camera. The position is taken when the object is enabled, so later camera moves are not followed
 * until it is enabled again.
 */
#include "Game/Rooms/RoomCameraHolder.h"

#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Rendering/Camera.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(RoomCameraHolder);

void RoomCameraHolder::Describe(Type<RoomCameraHolder>& type) {
    type.Is<BaseBehaviour>()
        .Field("RoomCamera", &RoomCameraHolder::_roomCamera)
        .Field("CanvasScaler", &RoomCameraHolder::_canvasScaler)
        .Field("CanvasRectTrans", &RoomCameraHolder::_canvasRectTrans);
}

KESTRANE_TYPE(WinCameraPos);

void WinCameraPos::Describe(Type<WinCameraPos>& type) {
    type.Is<BaseBehaviour, IInjectable>();
}

void WinCameraPos::InjectDependencies(DependencyContainer& container) {
    _roomCameraHolder = container.Resolve<RoomCameraHolder>();
}

void WinCameraPos::OnEnable() {
    const Ref<Transform> camera = _roomCameraHolder->RoomCamera()->GetTransform();
    const Vector3 position = camera->Position();
    // Only the height is replaced: a camera at (2, 7, -5) gives (2, 3.69, -5).
    GetTransform()->SetPosition({position.x, Height, position.z});
    GetTransform()->SetRotation(camera->Rotation());
}

}
