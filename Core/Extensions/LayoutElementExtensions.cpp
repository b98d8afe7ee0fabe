/*
 * Reads each layout setting from the origin and writes it to the target, overwriting what was
 * there; the sizes go across one axis at a time.
 */
#include "Core/Extensions/LayoutElementExtensions.h"

#include "Engine/Interface/LayoutElement.h"

namespace Kestrane::Core::Runtime::inline Extensions {

void LayoutElementExtensions::CopyValuesTo(Ref<LayoutElement> origin, Ref<LayoutElement> target) {
    target->SetIgnoreLayout(origin->IgnoresLayout());
    target->SetLayoutPriority(origin->LayoutPriority());
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        target->SetSizes(axis, origin->Measure(axis));
    }
}

}
