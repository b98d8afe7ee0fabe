/*
 * Places canvases before their cameras, finds what a screen point hits on them and paints them.
 * Render mode, camera and scale are those of the root canvas, so nested canvases ask upward for
 * them. A hit test filters the enabled canvases, sorts them as they are drawn, walks each tree in
 * the same order and reverses the result, so the topmost object comes first. Drawing order and hit
 * order must therefore stay in step.
 */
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

// A missing or disabled group does not let presses through, so the objects under it stay hittable.
bool LetsPressesThrough(const Ref<CanvasGroup>& group) {
    return group && group->IsEnabled() && !group->BlocksPointers();
}

/// Adds them in drawing order.
void CollectHits(Transform& transform, Vector3 world, std::vector<Ref<Transform>>& hits) {
    const Ref<RectMask> mask = transform.GetComponent<RectMask>();
    // Cuts off the whole subtree: a press that a group lets through, or that falls outside a mask,
    // reaches no child either.
    if (LetsPressesThrough(transform.GetComponent<CanvasGroup>()) ||
        (mask && mask->IsEnabled() && !mask->WorldRect().Contains(world))) {
        return;
    }
    const auto* rect = Cast<RectTransform>(&transform);
    // Parents are added before their children, who are drawn over them. A transform without a
    // rectangle cannot be hit itself, but its children are still walked.
    if (rect && std::ranges::any_of(transform.GetGameObject()->Components(),
                                    [](const auto& component) { return StopsPresses(*component); })) {
        const Vector3 scale = rect->WorldScale();
        // A rectangle scaled to 0 on x or y covers nothing, and its matrix could not be inverted
        // to bring the point into local space.
        if (scale.x != 0 && scale.y != 0 && rect->GetRect().Contains(rect->InverseTransformPoint(world))) {
            hits.emplace_back(&transform);
        }
    }
    for (Transform* child : transform.LiveChildren()) {
        const Ref<Canvas> canvas = child->GetComponent<Canvas>();
        // A nested canvas with its own sorting is skipped, since it takes its own place among the
        // canvases and would be found twice. Under a disabled canvas nothing is hit.
        if (child->GetGameObject()->IsActiveSelf() &&
            (!canvas || (canvas->IsEnabled() && !canvas->OverrideSorting()))) {
            CollectHits(*child, world, hits);
        }
    }
}

/// As canvases are drawn: camera by camera with the overlay last, and then by their sorting.
std::tuple<std::ptrdiff_t, int, int, float> DrawingPlace(const Ref<Canvas>& canvas) {
    const auto& cameras = Camera::All();
    // An overlay canvas has a null camera, which the search does not find, so it gets the count of
    // cameras: with two cameras they rank 0 and 1, and the overlay 2. The negated z puts farther
    // canvases first, to be drawn under nearer ones.
    return {std::ranges::find(cameras, canvas->WorldCamera()) - cameras.begin(), canvas->SortingLayerId(),
            canvas->SortingOrder(), -canvas->GetTransform()->Position().z};
}

/// Where a walk of every scene meets it: its root's place among all roots, then each sibling index down to it.
std::vector<std::ptrdiff_t> HierarchyPlace(const Transform& transform, const std::vector<Ref<GameObject>>& roots) {
    // Sibling index 3, under index 0, under the second root gives {1, 0, 3}. Compared element by
    // element, a parent's shorter list comes before those of its children, as in a walk of the
    // tree.
    std::vector<std::ptrdiff_t> place;
    const Transform* at = &transform;
    for (; at->Parent(); at = &*at->Parent()) {
        place.push_back(at->SiblingIndex());
    }
    place.push_back(std::ranges::find(roots, at->GetGameObject()) - roots.begin());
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
    return RootCanvas()->OwnCamera();
}

// Null for an overlay, and also when there is neither a camera of its own nor a main one. Callers
// then treat world units as pixels.
Ref<Camera> Canvas::OwnCamera() const {
    if (_renderMode == RenderMode::Overlay) {
        return nullptr;
    }
    return _camera ? _camera : Camera::Main();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

Ref<Canvas> Canvas::RootCanvas() const {
    // The search starts at the parent, as it would otherwise find this canvas itself.
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->RootCanvas() : Ref(const_cast<Canvas*>(this));
}

bool Canvas::IsRootCanvas() const {
    const Ref<Transform> parent = GetTransform()->Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const {
    return RootCanvas()->OwnScaleFactor();
}

float Canvas::OwnScaleFactor() const {
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const Ref<Camera> camera = OwnCamera();
    // The scaler is given the camera's pixel size, not the screen's, where there is a camera.
    // Without a scaler, one canvas unit is one pixel.
    return scaler ? scaler->ScaleFor(camera ? camera->PixelRect().Size() : Vector2(Screen::Size())) : 1;
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const Ref<Camera> camera = WorldCamera();
    // The camera supplies only x and y; z is the canvas's own, so that the point lies in its
    // plane.
    return {camera ? Vector2(camera->ScreenToWorldPoint({screen, 0})) : screen, GetTransform()->Position().z};
}

Vector2 Canvas::ScreenToLocalPoint(const Transform& transform, Vector2 screen) {
    const Ref<Canvas> canvas = transform.GetComponentInParent<Canvas>();
    return transform.InverseTransformPoint(canvas ? canvas->ScreenToWorldPoint(screen) : Vector3(screen, 0));
}

std::vector<Ref<Transform>> Canvas::HitsAt(Vector2 screen) {
    // The enabled canvases keep their own list, so that a press need not walk every object of every scene.
    std::vector<Ref<Canvas>> canvases = CanvasSystem::Instance().Canvases();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) {
        if (!canvas || !canvas->IsActiveAndEnabled()) {
            return true;
        }
        const Ref<Camera> camera = canvas->WorldCamera();
        // Groups above the canvas are checked here, because the walk starts at the canvas and
        // meets only those at or below it.
        return !canvas->IsSeenBy(camera.Get()) || (camera && !camera->IsActiveAndEnabled()) ||
               std::ranges::any_of(canvas->GetComponentsInParent<CanvasGroup>(), LetsPressesThrough);
    });
    // That list is in the order they were enabled; those in the same drawing place go as in the hierarchy.
    const std::vector<Ref<GameObject>> roots = SceneManager::AllRoots(Inactive::Skip);
    using Place = std::pair<std::tuple<std::ptrdiff_t, int, int, float>, std::vector<std::ptrdiff_t>>;
    // Each place is worked out once and stored, not anew for each comparison. The pair compares
    // sorting first and the hierarchy only between equals.
    std::vector<std::pair<Place, Ref<Canvas>>> placed;
    placed.reserve(canvases.size());
    for (const Ref<Canvas>& canvas : canvases) {
        placed.push_back({{DrawingPlace(canvas), HierarchyPlace(*canvas->GetTransform(), roots)}, canvas});
    }
    std::ranges::sort(placed, {}, [](const auto& entry) -> const Place& { return entry.first; });
    canvases.clear();
    std::ranges::transform(placed, std::back_inserter(canvases), [](const auto& entry) { return entry.second; });
    std::vector<Ref<Transform>> hits;
    for (const Ref<Canvas>& canvas : canvases) {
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
    // A null camera stands for the overlay, and is matched only by canvases without a camera;
    // there is then no camera for the base to test.
    return WorldCamera().Get() == camera && (!camera || Renderer::IsSeenBy(camera));
}

void Canvas::Draw(DrawList& list) {
    Brush brush = MakeBrush();
    for (const Ref<CanvasGroup>& group : GetComponentsInParent<CanvasGroup>()) {
        // Groups above lie outside the tree painted below, so their alpha goes into the brush: two
        // at 0.5 leave a quarter. The canvas's own group is left out, as it is part of that tree.
        if (group->IsEnabled() && group->GetTransform() != GetTransform()) {
            brush.tint.a *= group->Alpha();
        }
    }
    const Ref<Camera> camera = WorldCamera();
    // A camera 1080 pixels high that shows 10 units gives 108 pixels per unit.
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

// Makes a root canvas fill its camera's view, or the screen. World canvases keep the place they
// were given, and nested ones are laid out by their parents.
void Canvas::Fit() {
    const Ref<RectTransform> rect = GetTransform().As<RectTransform>();
    if (!rect || !IsActiveAndEnabled() || _renderMode == RenderMode::World || !IsRootCanvas()) {
        return;
    }
    // It is the root, so its own camera and scale are the ones that count; each frame fits every canvas.
    const Ref<Camera> camera = OwnCamera();
    const Rect pixels = camera ? camera->PixelRect() : Rect::FromCorners({}, Screen::Size());
    const Rect shown = camera ? camera->WorldRect() : pixels;
    // At 1920 x 1080 pixels and a scale factor of 1.5, the canvas measures 1280 x 720 units.
    const Vector2 size = pixels.Size() / OwnScaleFactor();

    const Ref<Transform> parent = rect->Parent();
    const Vector3 center(shown.Center(), camera ? camera->GetTransform()->Position().z + _planeDistance : 0);
    const Vector3 position = parent ? parent->InverseTransformPoint(center) : center;
    const float parentScale = parent ? parent->WorldScale().y : 1;
    // Height alone sets the scale, the same on all axes. For 720 units in a view 10 high it is 10
    // / 720; under a parent scaled by 2, half that. A parent scale of 0 counts as 1 to avoid
    // dividing by it.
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
