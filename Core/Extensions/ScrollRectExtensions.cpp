/*
 * Converts a horizontal offset within the content into a normalized scroll position, after forcing
 * a layout update so that the sizes it reads are current.
 */
#include "Core/Extensions/ScrollRectExtensions.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/ScrollRect.h"

namespace Kestrane::Core::Runtime::inline Extensions {

void ScrollRectExtensions::SnapTo(Ref<ScrollRect> self, Vector2 target) {
    Canvas::ForceUpdateCanvases();
    const float travel = self->Content()->SizeDelta().x - self->Viewport()->SizeDelta().x;
    // With 300 of travel, a target x of 150 gives 0.5; no travel would mean dividing by zero.
    self->SetHorizontalNormalizedPosition(travel == 0 ? 0 : Math::Clamp01(target.x / travel));
}

}
