/*
 * Swaps a placeholder for a given chip inside the container around it, then disposes of the
 * placeholder.
 */
#include "Match3/ChipGeneration/PredefinedVariativeChip.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipContainerComponent.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

KESTRANE_TYPE(PredefinedVariativeChip);

void PredefinedVariativeChip::Describe(Type<PredefinedVariativeChip>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_variationId", &PredefinedVariativeChip::_variationId);
}

void PredefinedVariativeChip::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void PredefinedVariativeChip::ReplaceByChip(Ref<ChipComponent> chip) const {
    // The search starts at the parent, so a container on the placeholder's own object is not taken
    // for the one around it.
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<ChipContainerComponent> container =
        parent ? parent->GetComponentInParent<ChipContainerComponent>() : nullptr;
    // Checked before anything changes, so on failure the placeholder stays as it was.
    if (!container) {
        throw InvalidOperationError("Placeholder chip " + Name() + " is in no chip container");
    }
    container->ChangeChipSilently(chip, ChipMovementType::Immediate);
    _instantiator->DisposeGameObject(GetGameObject());
}

}
