/*
 * Declares a behaviour that ties hits on one chip to a haptic. It keeps the impact types to react
 * to, the haptic asset to ask for and the system that plays it, and it hooks into the enable and
 * disable calls.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class BaseHapticType;
class IHapticSystem;
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Impacting {

/// Plays a haptic when its chip is hit by exactly one of the listed types.
class HapticImpactController final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<HapticImpactController>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ActivateChip(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& type);

    std::vector<std::shared_ptr<ImpactType>> _triggerImpactTypes;
    // May stay unset, since `IHapticSystem::CallHaptic` plays nothing for null.
    std::shared_ptr<BaseHapticType> _chipActivatedHapticType;
    Ref<IHapticSystem> _hapticSystem;
    Ref<ChipComponent> _chip;
};

}
