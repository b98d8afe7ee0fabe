/*
 * Turns the middle point of a chip's flight path by the rotation that belongs to a gravity,
 * reading the offset from the movement controller and writing the turned one back.
 */
#include "Match3/ChipFalling/IntermediatePointGravityOrientator.h"

#include "Core/Movement/PathMovementControllers.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Gravity/GravityOrientator.h"

namespace Kestrane::Match3::Runtime::inline ChipFalling {

KESTRANE_TYPE(IntermediatePointGravityOrientator);

void IntermediatePointGravityOrientator::Describe(Type<IntermediatePointGravityOrientator>& type) {
    type.Is<BaseBehaviour>()
        .Field("_controller", &IntermediatePointGravityOrientator::_controller)
        .Method("OrientByGravity", &IntermediatePointGravityOrientator::OrientByGravity);
}

void IntermediatePointGravityOrientator::OrientByGravity(Ref<ChipPresenter> /*presenter*/, Ref<ChipComponent> chip) {
    // Without a chip, or with a chip in no cell, the default gravity decides.
    const Ref<CellComponent> cell = chip ? chip->Cell() : nullptr;
    const Quaternion rotation = GravityOrientator::RotationFor(cell ? cell->Gravity() : CellComponent::DefaultGravity);
    // The offset is replaced, not kept beside the old one, so turns add up: 90 degrees twice gives
    // 180.
    _controller->SetIntermediatePointOffset(rotation * _controller->IntermediatePointOffset());
}

}
