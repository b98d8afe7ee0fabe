/*
 * Declares a chip view part that is at once an impact controller, a source of field instability
 * and a listener to the animator. The flag behind IsStable is changed by the animator's state
 * handlers, and the stored end handle keeps an impact open until its state is left.
 */
#pragma once

#include "Match3/ChipViews/ChipViewPart.h"

namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactPriority;
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// Plays both sides of a chip's replacement by a bonus chip, and keeps the field busy meanwhile.
class ChipBonusReplacementPresenter final : public ChipViewPart,
                                            public virtual IImpactController,
                                            public virtual IFieldDestabilizer,
                                            public virtual IInjectable,
                                            public virtual IDisposable {
public:
    static void Describe(Type<ChipBonusReplacementPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    void SetAnimationPlaying(bool isPlaying);
    bool IsStable() const override { return !_isAnimationPlaying; }
    std::string GetDebugStateDescription() const override { return {}; }

    std::shared_ptr<ImpactPriority> GetPriority() const override { return _impactPriority; }
    void OnImpact(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& impactType,
                  const InvocationHandle& impactEndHandle, bool& isModal) override;
    void Cancel() override {}
    void ForceDestroy() override {}

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AttachTo(ChipComponent& chip) override;
    void DetachFrom(ChipComponent& chip) override;
    void OnChipReplacing(const std::shared_ptr<ImpactType>& type);
    void OnReplaced();
    void LaunchEffect();

    std::shared_ptr<ImpactPriority> _impactPriority;
    // The ParamName strings are triggers that this class sets, and the State strings are states
    // whose enter and exit it listens for. They have to agree with the animator, or the flag and
    // the end handle would not follow the animation.
    std::string _replacingByBonusParamName = "OnReplacingByBonus";
    std::string _replacingByBonusState = "ReplacingByBonus";
    std::string _bonusReplaceParamName = "OnBonusReplace";
    std::string _bonusReplaceState = "BonusReplace";
    std::string _vfxLaunchEvent = "BonusReplacementVFXLaunch";
    Ref<GameObject> _vfxPrefab;

    Ref<Instantiator> _instantiator;
    Ref<FieldStabilizationSystem> _stabilizationSystem;
    // Compared by pointer, so an impact counts as a bonus replacement only if it carries this very
    // object.
    std::shared_ptr<ImpactType> _impactType;
    // Held locked from a successful trigger in OnImpact until OnReplaced, and null when no impact
    // is waiting.
    InvocationHandle _impactEndHandle;
    bool _isAnimationPlaying = false;
};

}
