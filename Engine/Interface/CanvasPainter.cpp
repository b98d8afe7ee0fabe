#include "Engine/Interface/CanvasPainter.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/RectMask.h"
#include "Engine/Interface/Selectable.h"

namespace Kestrane::Engine {

void CanvasPainter::PaintTree(const Transform& transform) {
    const GameObject& object = *transform.GetGameObject();
    CanvasPainter painter = *this;
    painter.Enter(object);
    if (painter._brush.tint.a <= 0) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (auto* drawable = Cast<ICanvasDrawable>(component.get()); drawable && component->IsEnabled()) {
            Log::Guard(component.get(), [&] { drawable->Paint(painter); });
        }
    }
    for (const Transform* child : transform.LiveChildren()) {
        if (child->GetGameObject()->IsActiveSelf()) {
            const Ref<Canvas> canvas = child->GetComponent<Canvas>();
            if (!canvas || (canvas->IsEnabled() && !canvas->OverrideSorting())) {
                painter.PaintTree(*child);
            }
        }
    }
}

Matrix4 CanvasPainter::ToWorld(const Transform& transform) const {
    return _look ? *_look * transform.LocalToWorld() : transform.LocalToWorld();
}

void CanvasPainter::ClipTo(Rect world) {
    const Rect outer = _brush.state.clip.value_or(world);
    const Vector2 min = glm::max(outer.Min(), world.Min());
    _brush.state.clip = Rect::FromCorners(min, glm::max(min, glm::min(outer.Max(), world.Max())));
}

void CanvasPainter::Enter(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) {
            continue;
        }
        if (const auto* group = Cast<CanvasGroup>(component.get())) {
            _brush.tint.a *= group->Alpha();
        } else if (const auto* mask = Cast<RectMask>(component.get())) {
            ClipTo(mask->WorldRect());
        } else if (const auto* control = Cast<Selectable>(component.get())) {
            _brush.tint = _brush.tint * control->LookTint();
            const float scale = control->LookScale();
            if (const auto rect = object.GetTransform().As<RectTransform>(); rect && scale != 1) {
                Matrix4 shrink(scale);
                shrink[3] = Vector4(rect->TransformPoint({rect->GetRect().Center(), 0}) * (1 - scale), 1);
                _look = _look.value_or(Matrix4(1)) * shrink;
            }
        }
    }
}

}
