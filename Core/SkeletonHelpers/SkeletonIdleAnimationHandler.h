/*
 * Keeps the name of an idle animation and the names of additional ones, beside the state for
 * playing them: a skeleton reference, a shared track entry, played flags and a previous index.
 */
#pragma once

#include "Core/Core.h"
#include "Core/General/MinMaxRange.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

/// Loops an idle animation, and now and then plays extra ones at random until each has had its turn.
/// It waits while anyone else's animation plays.
class SkeletonIdleAnimationHandler final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<SkeletonIdleAnimationHandler>& type);

    // The reference is to the field itself, so a later `SetIdleAnimation` changes what its holder
    // sees; copy the string to keep the former name.
    const std::string& IdleAnimation() const { return _idle; }
    // This only replaces the stored name: the setter itself neither starts nor stops a track.
    void SetIdleAnimation(std::string name) { _idle = std::move(name); }
    const std::vector<std::string>& AdditionalAnimations() const { return _additional; }
    void SetAdditionalAnimations(std::vector<std::string> names);
    bool CanPlay() const;

    void PlayAnimation(bool randomInitialTime);
    void StopAnimation();

    void InjectDependencies(DependencyContainer& container) override;
    void OnAfterDeserialize() override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Restart(bool randomInitialTime, bool forcePlay);
    Routine PlayIdle(bool randomInitialTime, bool forcePlay);
    Routine PlayAdditional();
    void OnAdditionalComplete(TrackEntry& entry);
    void ForgetAdditional();
    const std::string& PickAdditional();

    std::string _idle;
    std::vector<std::string> _additional;
    bool _switchOnTime = false;
    MinMaxRange _switchTime;

    Ref<Skeleton> _animationStateComponent;
    std::shared_ptr<TrackEntry> _additionalEntry;
    std::vector<bool> _additionalPlayed;
    // -1 lies outside any list, so the initial value matches no additional animation.
    int _prevAnimIdx = -1;
    bool _isStarted = false;
};

}
