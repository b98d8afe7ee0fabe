/*
 * Puts a requirement's sprite on an image. Both Initialize overloads share one path: a running
 * instance is reduced to its base requirement, the subclass's Icon picks the sprite, and the image
 * receives it. The chip classes look that sprite up by chip tag in settings filled by
 * InjectDependencies, so injection has to come before Initialize.
 */
#include "Match3/Hud/Presenters/IconPresenter.h"

#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Sprite.h"
#include "Match3/Hud/ChipTagAssets.h"
#include "Match3/Requirements/ChipCleanupRequirement.h"
#include "Match3/Requirements/ChipRequirement.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(ChipConsumptionGoalIconPresenter, IconPresenter, IInjectable);
KESTRANE_TYPE(ChipConsumptionGoalIconShadowPresenter, ChipConsumptionGoalIconPresenter);
KESTRANE_TYPE(ChipCleanupGoalIconPresenter, ChipConsumptionGoalIconPresenter);

void IconPresenter::Describe(Type<IconPresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<Requirement>, IPresenter<Requirement::Instance>>().Field("_icon",
                                                                                               &IconPresenter::_icon);
}

void IconPresenter::Initialize(const std::shared_ptr<Requirement>& model) {
    // Without an image Icon is not called at all, so a subclass's check on the kind of requirement
    // does not run either.
    if (_icon) {
        _icon->SetSprite(Icon(model));
    }
}

void IconPresenter::Initialize(const std::shared_ptr<Requirement::Instance>& model) {
    Initialize(model->BaseRequirement());
}

void ChipConsumptionGoalIconPresenter::InjectDependencies(DependencyContainer& container) {
    _chipTagIconSettings = container.Resolve<ChipTagIconSettings>();
}

std::shared_ptr<Sprite> ChipConsumptionGoalIconPresenter::Icon(const std::shared_ptr<Requirement>& requirement) const {
    const auto chipGoal = Cast<ChipRequirement>(requirement);
    // The null sprite for another kind of requirement still reaches SetSprite, so it replaces what
    // the image showed before.
    return chipGoal ? _chipTagIconSettings->GetIcon(chipGoal->RequiredChipTag()) : nullptr;
}

void ChipConsumptionGoalIconShadowPresenter::InjectDependencies(DependencyContainer& container) {
    // The shadow settings go into the inherited field, so the base class's Icon works unchanged.
    // The base injection is not called, since it would write the same field.
    _chipTagIconSettings = container.Resolve<ChipTagIconShadowSettings>();
}

std::shared_ptr<Sprite> ChipCleanupGoalIconPresenter::Icon(const std::shared_ptr<Requirement>& requirement) const {
    // The conversion to the cleanup type comes before the shared lookup, which would otherwise
    // accept every ChipRequirement.
    return ChipConsumptionGoalIconPresenter::Icon(Variant(requirement).As<std::shared_ptr<ChipCleanupRequirement>>());
}

}
