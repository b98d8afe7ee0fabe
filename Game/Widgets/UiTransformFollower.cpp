/*
 * Moves an interface rectangle to a scene object's screen position, converts screen points into
 * rectangle space, and tints a skeleton. The conversions build on each other: finding the root
 * canvas leads to the world point, which leads to the local one. A missing canvas comes back as an
 * empty optional.
 */
#include "Game/Widgets/UiTransformFollower.h"

#include "Core/TransformLookup/TransformLookupId.h"
#include "Core/TransformLookup/TransformLookupSystem.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Game::Runtime::inline Widgets {

KESTRANE_TYPE(UiTransformFollower);
KESTRANE_TYPE(SkeletonColorSetter);

void UiTransformFollower::Describe(Type<UiTransformFollower>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_followToId", &UiTransformFollower::_followToId);
}

void UiTransformFollower::InjectDependencies(DependencyContainer& container) {
    _transformLookupSystem = container.Resolve<TransformLookupSystem>();
}

void UiTransformFollower::OnEnable() {
    // The target is looked up once per enable, so one published later is not followed until the
    // next enable.
    _followTo = _transformLookupSystem->FindTransform(_followToId);
    _rect = GetTransform().As<RectTransform>();
}

void UiTransformFollower::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (_followTo && _rect && camera) {
        // The screen point is used as a position unchanged, which suits a canvas whose world units
        // are screen pixels.
        _rect->SetPosition(camera->WorldToScreenPoint(_followTo->Position()));
    }
}

std::optional<Vector2> UIUtils::ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect,
                                                                   Vector2 screenPoint) {
    // The rectangle must not be null in this overload, as it is used before the check further
    // down.
    const Ref<Canvas> canvas = rect->GetComponentInParent<Canvas>(Inactive::Include);
    if (!canvas) {
        return std::nullopt;
    }
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, canvas->RootCanvas());
}

std::optional<Vector2> UIUtils::ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                                   const Ref<Canvas>& rootCanvas) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, rootCanvas);
    if (!world) {
        return std::nullopt;
    }
    // The result is relative to the rectangle's own origin, with its rotation and scale undone.
    return Vector2(rect->InverseTransformPoint(*world));
}

std::optional<Vector3> UIUtils::ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                                   const Ref<Canvas>& rootCanvas) {
    if (!rect || !rootCanvas) {
        return std::nullopt;
    }
    // An overlay canvas lies on the screen itself; any other is seen through its camera.
    const Ref<Camera> camera =
        rootCanvas->GetRenderMode() == RenderMode::Overlay ? Ref<Camera>() : rootCanvas->WorldCamera();
    // A canvas without a camera is treated like an overlay. There the screen point (300, 200) and
    // a rectangle at z 5 give (300, 200, 5).
    const Vector2 world = camera ? Vector2(camera->ScreenToWorldPoint({screenPoint, 0})) : screenPoint;
    return Vector3(world, rect->Position().z);
}

void SkeletonColorSetter::Describe(Type<SkeletonColorSetter>& type) {
    type.Is<BaseBehaviour>().Field("_color", &SkeletonColorSetter::_color);
}

void SkeletonColorSetter::Awake() {
    _skeleton = GetComponent<Skeleton>();
}

void SkeletonColorSetter::SetSkeletonColor(Color color) {
    // An empty optional equals no colour, so the first call goes through even for white. Update
    // passes the authored colour each time, so a different one set from outside lasts only until
    // the next update.
    if (_appliedColor == color) {
        return;
    }
    _appliedColor = color;
    _nonSerializedColor = color;
    if (_skeleton) {
        _skeleton->SetColor(color);
    }
}

}
