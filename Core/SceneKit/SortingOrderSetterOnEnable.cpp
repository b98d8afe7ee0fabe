/*
 * Copies the authored order to the renderer on the same object.
 */
#include "Core/SceneKit/SortingOrderSetterOnEnable.h"

#include "Engine/Rendering/Renderer.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

KESTRANE_TYPE(SortingOrderSetterOnEnable);

void SortingOrderSetterOnEnable::Describe(Type<SortingOrderSetterOnEnable>& type) {
    type.Is<BaseBehaviour>().Field("_relativeSortingOrder", &SortingOrderSetterOnEnable::_relativeSortingOrder);
}

void SortingOrderSetterOnEnable::OnEnable() {
    // The number replaces the renderer's order and is not added to it.
    GetComponent<Renderer>()->SetSortingOrder(_relativeSortingOrder);
}

}
