/*
 * Runs two animator states for the replacement of a chip by a bonus chip. A matching impact on the
 * followed chip triggers the first state and locks the impact's end handle until that state is
 * left; a matching ChipReplacing event triggers the second, which locks nothing. Entering either
 * state makes the presenter unstable and leaving it makes it stable again, announced through
 * Destabilized and Stabilized. AttachTo and DetachFrom tie impacts and replacements to the current
 * chip, while the animator handlers are added in Awake and do not depend on it.
 */
#include "Match3/ChipViews/ChipBonusReplacementPresenter.h"

#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Impacting/ImpactType.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipBonusReplacementPresenter);

void ChipBonusReplacementPresenter::Describe(Type<ChipBonusReplacementPresenter>& type) {
    type.Is<ChipViewPart, IImpactController, IFieldDestabilizer, IInjectable, IDisposable>()
        .Field("_impactPriority", &ChipBonusReplacementPresenter::_impactPriority)
        .Field("_replacingByBonusParamName", &ChipBonusReplacementPresenter::_replacingByBonusParamName)
        .Field("_replacingByBonusState", &ChipBonusReplacementPresenter::_replacingByBonusState)
        .Field("_bonusReplaceParamName", &ChipBonusReplacementPresenter::_bonusReplaceParamName)
        .Field("_bonusReplaceState", &ChipBonusReplacementPresenter::_bonusReplaceState)
        .Field("_vfxLaunchEvent", &ChipBonusReplacementPresenter::_vfxLaunchEvent)
        .Field("_vfxPrefab", &ChipBonusReplacementPresenter::_vfxPrefab);
}

void ChipBonusReplacementPresenter::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _stabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _impactType = container.Resolve<ImpactType>("ChipBonusReplace");
}

void ChipBonusReplacementPresenter::Dispose() {
    Follow(nullptr);
    // The flag is cleared directly, so no Stabilized event goes out from here.
    _isAnimationPlaying = false;
}

void ChipBonusReplacementPresenter::Awake() {
    // Both states share one enter handler, but their exits differ, because only the replaced side
    // has an impact to release.
    const Action<> onEntered(this, [this] { SetAnimationPlaying(true); });
    Presenter().AddAnimationStateEnterHandler(_replacingByBonusState, onEntered);
    Presenter().AddAnimationStateEnterHandler(_bonusReplaceState, onEntered);
    Presenter().AddAnimationStateExitHandler(_replacingByBonusState,
                                             {this, &ChipBonusReplacementPresenter::OnReplaced});
    Presenter().AddAnimationStateExitHandler(_bonusReplaceState, {this, [this] { SetAnimationPlaying(false); }});
    Presenter().AddAnimationEventHandler(_vfxLaunchEvent, {this, &ChipBonusReplacementPresenter::LaunchEffect});
}

void ChipBonusReplacementPresenter::OnEnable() {
    _stabilizationSystem->AddDestabilizer(this);
    ChipViewPart::OnEnable();
}

void ChipBonusReplacementPresenter::OnDisable() {
    if (_stabilizationSystem) {
        _stabilizationSystem->RemoveDestabilizer(this);
    }
    ChipViewPart::OnDisable();
}

void ChipBonusReplacementPresenter::AttachTo(ChipComponent& chip) {
    chip.ChipReplacing += {this, &ChipBonusReplacementPresenter::OnChipReplacing};
    chip.AddImpactController(this);
}

void ChipBonusReplacementPresenter::DetachFrom(ChipComponent& chip) {
    chip.RemoveImpactController(this);
    chip.ChipReplacing -= {this, &ChipBonusReplacementPresenter::OnChipReplacing};
}

void ChipBonusReplacementPresenter::SetAnimationPlaying(bool isPlaying) {
    // Events go out on a real change only: two calls with true in a row raise Destabilized once.
    if (std::exchange(_isAnimationPlaying, isPlaying) != isPlaying) {
        (isPlaying ? Destabilized : Stabilized).Raise();
    }
}

void ChipBonusReplacementPresenter::OnImpact(Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& impactType,
                                             const InvocationHandle& impactEndHandle, bool& isModal) {
    if (impactType != _impactType) {
        return;
    }
    isModal = true;
    // The handle is locked only if the trigger was set. OnReplaced is what unlocks it, and without
    // the animation there would be no state exit to call that.
    if (Presenter().SetTrigger(_replacingByBonusParamName)) {
        _impactEndHandle = impactEndHandle->Lock();
    }
}

void ChipBonusReplacementPresenter::OnChipReplacing(const std::shared_ptr<ImpactType>& type) {
    if (type == _impactType) {
        Presenter().SetTrigger(_bonusReplaceParamName);
    }
}

void ChipBonusReplacementPresenter::OnReplaced() {
    SetAnimationPlaying(false);
    // The field is emptied before Unlock, so an impact that starts from within that call can store
    // its own handle without losing it afterwards. An exit with no impact pending finds null and
    // unlocks nothing.
    if (const InvocationHandle handle = std::exchange(_impactEndHandle, nullptr)) {
        handle->Unlock();
    }
}

void ChipBonusReplacementPresenter::LaunchEffect() {
    if (_vfxPrefab) {
        _instantiator->Instantiate(_vfxPrefab, GetTransform()->Position());
    }
}

}
