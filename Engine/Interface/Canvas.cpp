#include "Engine/Interface/Canvas.h"

#include "Engine/Input/PointerHandler.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/CanvasPainter.h"
#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Interface/CanvasSystem.h"
#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/RectMask.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"

namespace Kestrane::Engine {

namespace {

bool StopsPresses(const Component& component) {
    const auto* graphic = Cast<Graphic>(&component);
    const auto* handler = Cast<PointerHandler>(&component);
    return component.IsEnabled() && ((graphic && graphic->BlocksPointers()) || (handler && handler->TakesPresses()));
}

bool LetsPressesThrough(const Ref<CanvasGroup>& group) {
    return group && group->IsEnabled() && !group->BlocksPointers();
}

/// Adds them in drawing order.
void CollectHits(Transform& transform, Vector3 world, std::vector<Ref<Transform>>& hits) {
    const Ref<RectMask> mask = transform.GetComponent<RectMask>();
    if (LetsPressesThrough(transform.GetComponent<CanvasGroup>()) ||
        (mask && mask->IsEnabled() && !mask->WorldRect().Contains(world))) {
        return;
    }
    const auto* rect = Cast<RectTransform>(&transform);
    if (rect && std::ranges::any_of(transform.GetGameObject()->Components(),
                                    [](const auto& component) { return StopsPresses(*component); })) {
        const Vector3 scale = rect->WorldScale();
        if (scale.x != 0 && scale.y != 0 && rect->GetRect().Contains(rect->InverseTransformPoint(world))) {
            hits.emplace_back(&transform);
        }
    }
    for (Transform* child : transform.LiveChildren()) {
        const Ref<Canvas> canvas = child->GetComponent<Canvas>();
        if (child->GetGameObject()->IsActiveSelf() &&
            (!canvas || (canvas->IsEnabled() && !canvas->OverrideSorting()))) {
            CollectHits(*child, world, hits);
        }
    }
}

/// As canvases are drawn: camera by camera with the overlay last, and then by their sorting.
std::tuple<std::ptrdiff_t, int, int, float> DrawingPlace(const Ref<Canvas>& canvas) {
    const auto& cameras = Camera::All();
    return {std::ranges::find(cameras, canvas->WorldCamera()) - cameras.begin(), canvas->SortingLayerId(),
            canvas->SortingOrder(), -canvas->GetTransform()->Position().z};
}

/// Where a walk of every scene meets the canvas: the objects that survive loads first, then the open scenes in turn,
/// each object's components before its children. Empty for a canvas outside those scenes.
std::vector<std::ptrdiff_t> HierarchyPlace(const Canvas& canvas) {
    const GameObject& object = *canvas.GetGameObject();
    const auto components = object.Components();
    const auto component = std::ranges::find(components, &canvas, &std::shared_ptr<Component>::get);
    // Below every child's index.
    std::vector<std::ptrdiff_t> place{(component - components.begin()) - std::ssize(components)};
    for (const Transform* transform = object.GetTransform().Get(); transform; transform = transform->Parent().Get()) {
        place.push_back(transform->SiblingIndex());
    }
    const Ref<Scene> scene = object.GetScene();
    const auto scenes = SceneManager::Scenes();
    if (scene == SceneManager::PersistentScene()) {
        place.push_back(0);
    } else if (const auto open = std::ranges::find(scenes, scene); open != scenes.end()) {
        place.push_back(1 + (open - scenes.begin()));
    } else {
        return {};
    }
    std::ranges::reverse(place);
    return place;
}

}

KESTRANE_TYPE(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Is<Renderer>()
        .Field("_renderMode", &Canvas::_renderMode)
        .Field("_camera", &Canvas::_camera)
        .Field("_planeDistance", &Canvas::_planeDistance)
        .Field("_overrideSorting", &Canvas::_overrideSorting);
}

Canvas::Canvas() {
    SetSortingLayerId(static_cast<int>(SortingLayer::Interface));
}

RenderMode Canvas::GetRenderMode() const {
    return RootCanvas()->_renderMode;
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    Fit();
}

Ref<Camera> Canvas::WorldCamera() const {
    const Ref<Canvas> root = RootCanvas();
    if (root->_renderMode == RenderMode::Overlay) {
        return nullptr;
    }
    return root->_camera ? root->_camera : Camera::Main();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

Ref<Canvas> Canvas::RootCanvas() const {
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->RootCanvas() : Ref(const_cast<Canvas*>(this));
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootCanvas()->GetComponent<CanvasScaler>();
    const Ref<Camera> camera = WorldCamera();
    return scaler ? scaler->ScaleFor(camera ? camera->PixelRect().Size() : Vector2(Screen::Size())) : 1;
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const Ref<Camera> camera = WorldCamera();
    return {camera ? Vector2(camera->ScreenToWorldPoint({screen, 0})) : screen, GetTransform()->Position().z};
}

Vector2 Canvas::ScreenToLocalPoint(const Transform& transform, Vector2 screen) {
    const Ref<Canvas> canvas = transform.GetComponentInParent<Canvas>();
    return transform.InverseTransformPoint(canvas ? canvas->ScreenToWorldPoint(screen) : Vector3(screen, 0));
}

std::vector<Ref<Transform>> Canvas::HitsAt(Vector2 screen) {
    struct Placed {
        std::tuple<std::ptrdiff_t, int, int, float> drawing;
        std::vector<std::ptrdiff_t> hierarchy;
        Ref<Canvas> canvas;
    };
    // The enabled canvases are all there are to find: a walk of the whole scene for them would cost every press its
    // share of all the objects, however few canvases there are.
    std::vector<Placed> canvases;
    for (const Ref<Canvas>& canvas : CanvasSystem::Instance().Canvases()) {
        const Ref<Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsSeenBy(camera.Get()) ||
            (camera && !camera->IsActiveAndEnabled()) ||
            std::ranges::any_of(canvas->GetComponentsInParent<CanvasGroup>(), LetsPressesThrough)) {
            continue;
        }
        if (std::vector<std::ptrdiff_t> place = HierarchyPlace(*canvas); !place.empty()) {
            canvases.push_back({DrawingPlace(canvas), std::move(place), canvas});
        }
    }
    std::ranges::sort(canvases, {}, [](const Placed& placed) { return std::tie(placed.drawing, placed.hierarchy); });
    std::vector<Ref<Transform>> hits;
    for (const auto& [drawing, hierarchy, canvas] : canvases) {
        CollectHits(*canvas->GetTransform(), canvas->ScreenToWorldPoint(screen), hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    if (!SortsItself()) {
        return false;
    }
    if (GetRenderMode() == RenderMode::World) {
        return Renderer::IsSeenBy(camera);
    }
    return WorldCamera().Get() == camera && (!camera || Renderer::IsSeenBy(camera));
}

void Canvas::Draw(DrawList& list) {
    Brush brush = MakeBrush();
    for (const Ref<CanvasGroup>& group : GetComponentsInParent<CanvasGroup>()) {
        if (group->IsEnabled() && group->GetTransform() != GetTransform()) {
            brush.tint.a *= group->Alpha();
        }
    }
    const Ref<Camera> camera = WorldCamera();
    const float pixelsPerUnit = camera ? camera->PixelRect().height / camera->WorldRect().height : 1;
    CanvasPainter(list, brush, pixelsPerUnit).PaintTree(*GetTransform());
}

void Canvas::ForceUpdateCanvases() {
    CanvasSystem::Instance().Update();
}

void Canvas::OnEnable() {
    CanvasSystem::Instance().Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    CanvasSystem::Instance().Remove(*this);
}

void Canvas::Fit() {
    const Ref<RectTransform> rect = GetTransform().As<RectTransform>();
    if (!rect || !IsActiveAndEnabled() || _renderMode == RenderMode::World || !IsRootCanvas()) {
        return;
    }
    const Ref<Camera> camera = WorldCamera();
    const Rect pixels = camera ? camera->PixelRect() : Rect::FromCorners({}, Screen::Size());
    const Rect shown = camera ? camera->WorldRect() : pixels;
    const Vector2 size = pixels.Size() / ScaleFactor();

    const Ref<Transform> parent = rect->Parent();
    const Vector3 center(shown.Center(), camera ? camera->GetTransform()->Position().z + _planeDistance : 0);
    const Vector3 position = parent ? parent->InverseTransformPoint(center) : center;
    const float parentScale = parent ? parent->WorldScale().y : 1;
    const Vector3 scale(shown.height / size.y / (parentScale == 0 ? 1 : parentScale));

    // Touching the transform would make every matrix under it stale.
    const Vector2 middle(0.5F);
    if (rect->GetRect() != Rect::FromCorners(-size / 2.0F, size / 2.0F) || rect->LocalPosition() != position ||
        rect->LocalScale() != scale) {
        rect->SetLocalScale(scale);
        rect->SetAnchors(middle, middle);
        rect->SetPivot(middle);
        rect->SetLocalPosition(position);
        rect->SetSizeDelta(size);
    }
}

}
