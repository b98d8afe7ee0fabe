#include "Engine/Interface/CanvasGroup.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Is<Component>()
        .Field("_alpha", &CanvasGroup::_alpha)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_blocksPointers", &CanvasGroup::_blocksPointers)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable);
}

}
