#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Camera;
class CanvasScaler;
}

namespace Kestrane::Game::Runtime::inline Rooms {

/// The camera that shows the room beside the board, and the canvas whose markers follow the room.
class RoomCameraHolder final : public BaseBehaviour {
public:
    static void Describe(Type<RoomCameraHolder>& type);

    Ref<Camera> RoomCamera() const { return _roomCamera; }
    Ref<CanvasScaler> GetCanvasScaler() const { return _canvasScaler; }
    Ref<RectTransform> CanvasRectTrans() const { return _canvasRectTrans; }

private:
    Ref<Camera> _roomCamera;
    Ref<CanvasScaler> _canvasScaler;
    Ref<RectTransform> _canvasRectTrans;
};

/// Puts its object where the room camera looks from, at the height of the winning view.
class WinCameraPos final : public BaseBehaviour, public virtual IInjectable {
public:
    static constexpr float Height = 3.69F;

    static void Describe(Type<WinCameraPos>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;

    Ref<RoomCameraHolder> _roomCameraHolder;
};

}
