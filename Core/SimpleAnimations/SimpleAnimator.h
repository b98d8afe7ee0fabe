/*
 * Declares an animation player driven by an animator whose parameter and state names are authored.
 * Play opens a play and OnStateEnter closes it, joined by the shared _isPlaying and
 * _playingAnimationType.
 */
#pragma once

#include "Core/Animators/IAnimatorStateHandlers.h"
#include "Core/Core.h"
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

/// Shows and hides through its object's animator. A play ends only when the shown or the hidden state is entered.
class SimpleAnimator final : public BaseBehaviour,
                             public ISimpleAnimationPlayer,
                             public IAnimatorStateEnterHandler,
                             public virtual IInjectable {
public:
    static void Describe(Type<SimpleAnimator>& type);

    bool IsPlaying() const override { return _isPlaying; }
    // Keeps the last kind after a play has ended and is Show before the first one, so read it
    // together with IsPlaying.
    SimpleAnimationType PlayingAnimationType() const override { return _playingAnimationType; }
    Ref<GameObject> PlayerObject() const override { return GetGameObject(); }

    /// Refuses `Idle`.
    bool Play(SimpleAnimationType type) override;
    // Neither Stop nor Skip cuts a play short; a caller that waits for the end has to wait for the
    // animator.
    void Stop() override {}
    void Skip() override {}

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitializeAnimatorState();

    // These names must match the animator's bool, trigger and two end states. If a state name does
    // not match, OnStateEnter passes over that state and the play goes on.
    std::string _visibilityParameterName = "IsVisible";
    std::string _visibilityChangedTriggerName = "IsVisibilityChanged";
    std::string _shownStateName = "Shown";
    std::string _hiddenStateName = "Hidden";
    bool _keepAnimatorControllerStateOnDisable = false;

    Ref<Animator> _animator;
    SimpleAnimationType _playingAnimationType = SimpleAnimationType::Show;
    bool _isPlaying = false;
    bool _isAnimatorStateInitialized = false;
};

}
