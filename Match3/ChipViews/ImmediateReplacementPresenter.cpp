/*
 * Answers a chip's replacement in two independent ways. An impact of the injected type hides the
 * whole view at once, while the chip's ChipReplacing event fires an animation trigger on the
 * presenter. Both are bound to the chip in AttachTo and undone in DetachFrom, and both need the
 * impact type that injection resolves.
 */
#include "Match3/ChipViews/ImmediateReplacementPresenter.h"

#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Impacting/ImpactType.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ImmediateReplacementPresenter);

void ImmediateReplacementPresenter::Describe(Type<ImmediateReplacementPresenter>& type) {
    type.Is<ChipViewPart, IImpactController, IInjectable>()
        .Field("_impactPriority", &ImmediateReplacementPresenter::_impactPriority)
        .Field("_replacingParamName", &ImmediateReplacementPresenter::_replacingParamName);
}

void ImmediateReplacementPresenter::InjectDependencies(DependencyContainer& container) {
    _impactType = container.Resolve<ImpactType>("ChipReplace");
}

void ImmediateReplacementPresenter::AttachTo(ChipComponent& chip) {
    chip.ChipReplacing += {this, &ImmediateReplacementPresenter::OnChipReplacing};
    chip.AddImpactController(this);
}

void ImmediateReplacementPresenter::DetachFrom(ChipComponent& chip) {
    chip.RemoveImpactController(this);
    chip.ChipReplacing -= {this, &ImmediateReplacementPresenter::OnChipReplacing};
}

void ImmediateReplacementPresenter::OnImpact(Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& impactType,
                                             const InvocationHandle& /*impactEndHandle*/, bool& isModal) {
    // Compares the pointers, so only the very same ImpactType object counts; for others isModal
    // keeps the caller's value.
    if (impactType == _impactType) {
        isModal = true;
        Presenter().GetGameObject()->SetActive(false);
    }
}

void ImmediateReplacementPresenter::OnChipReplacing(const std::shared_ptr<ImpactType>& type) {
    // Unlike OnImpact, this goes by IsSame rather than pointer equality.
    if (Required(type).IsSame(_impactType, false, true)) {
        Presenter().SetTrigger(_replacingParamName);
    }
}

}
