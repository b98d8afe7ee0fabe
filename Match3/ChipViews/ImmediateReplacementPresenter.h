/*
 * Declares a view part that also acts as an impact controller on the chip it follows. The base
 * class decides when it is registered with a chip, and the impact type from injection decides
 * which impacts it reacts to.
 */
#pragma once

#include "Match3/ChipViews/ChipViewPart.h"

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactPriority;
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// The plain replacement: the old view vanishes at once, and the new one plays its entry.
class ImmediateReplacementPresenter final : public ChipViewPart,
                                            public virtual IImpactController,
                                            public virtual IInjectable {
public:
    static void Describe(Type<ImmediateReplacementPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;

    std::shared_ptr<ImpactPriority> GetPriority() const override { return _impactPriority; }
    void OnImpact(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& impactType,
                  const InvocationHandle& impactEndHandle, bool& isModal) override;
    // OnImpact finishes its work within the call, so there is nothing under way to cancel.
    void Cancel() override {}
    void ForceDestroy() override {}

private:
    void AttachTo(ChipComponent& chip) override;
    void DetachFrom(ChipComponent& chip) override;
    void OnChipReplacing(const std::shared_ptr<ImpactType>& type);

    std::shared_ptr<ImpactPriority> _impactPriority;
    std::string _replacingParamName = "OnImmediateReplace";
    // Shared by both handlers; set in InjectDependencies, not authored.
    std::shared_ptr<ImpactType> _impactType;
};

}
