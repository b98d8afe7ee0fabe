/*
 * Plays a haptic when the chip on the same object is hit by one of the listed impact types.
 * InjectDependencies finds both the haptic system and the chip, so it has to run before OnEnable,
 * which subscribes to the chip's impacts. OnDisable ends that subscription.
 */
#include "Match3/Impacting/HapticImpactController.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/Impacting/IHapticSystem.h"
#include "Match3/Impacting/ImpactType.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

KESTRANE_TYPE(HapticImpactController);

void HapticImpactController::Describe(Type<HapticImpactController>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_triggerImpactTypes", &HapticImpactController::_triggerImpactTypes)
        .Field("_chipActivatedHapticType", &HapticImpactController::_chipActivatedHapticType);
}

void HapticImpactController::InjectDependencies(DependencyContainer& container) {
    _hapticSystem = container.Resolve<IHapticSystem>();
    _chip = GetComponent<ChipComponent>();
}

void HapticImpactController::OnEnable() {
    _chip->Impacting += {this, &HapticImpactController::ActivateChip};
}

void HapticImpactController::OnDisable() {
    // The chip reference can be empty by now, and then there is nothing to unsubscribe from.
    if (_chip) {
        _chip->Impacting -= {this, &HapticImpactController::ActivateChip};
    }
}

void HapticImpactController::ActivateChip(Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& type) {
    // The listed types themselves: a type that only inherits from one of them plays nothing.
    const bool isTrigger = type && std::ranges::any_of(_triggerImpactTypes, [&](const auto& trigger) {
                               // Compares the types themselves and not the pointers, and skips
                               // empty entries. An empty list or a null impact type plays nothing.
                               return trigger && *trigger == *type;
                           });
    if (isTrigger) {
        // Called at most once per impact, however many entries match.
        _hapticSystem->CallHaptic(_chipActivatedHapticType);
    }
}

}
