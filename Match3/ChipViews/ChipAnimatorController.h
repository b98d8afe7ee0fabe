/*
 * Wraps the animator of a chip view, so that other components set parameters and register handlers
 * here without touching the animator. Handlers are added and removed in pairs by name, and the
 * animator's callbacks at the end of the public part set them off. Init empties the handler
 * tables, which makes it the start of a new round of registrations.
 */
#pragma once

#include "Core/Animators/IAnimatorStateHandlers.h"
#include "Core/Core.h"
#include "Core/General/EventDictionary.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// A chip view's animator, with handlers for its named events and states.
class ChipAnimatorController final : public BaseBehaviour,
                                     public virtual IAnimatorStateExitHandler,
                                     public virtual IAnimatorStateEnterHandler,
                                     public virtual IInitable {
public:
    static void Describe(Type<ChipAnimatorController>& type);

    /// For every animation event, after its handlers.
    Event<const std::string&> AnimationEventHandlerOccurred;

    void Init() override;

    bool IsAnimatorEnabled() const;
    void SetAnimatorEnabled(bool isEnabled);
    void SetTrigger(const std::string& paramName);
    void ResetTrigger(const std::string& paramName);
    void SetBool(const std::string& paramName, bool value);
    void SetInteger(const std::string& paramName, int value);
    void SetFloat(const std::string& paramName, float value);
    // The time is passed on as given, with no clamping.
    void SetAnimationNormalizedTime(float time) { SetFloat(_normalizedTimeParameter, time); }
    /// Warns if the animator is disabled.
    void ValidateAnimatorOnParameterChange(const std::string& paramName) const;

    void AddAnimationEventHandler(const std::string& eventName, const Action<>& handler);
    void RemoveAnimationEventHandler(const std::string& eventName, const Action<>& handler);
    // Takes the state's short name, without its layer, because the callbacks compare short name
    // hashes.
    void AddAnimationStateEnterHandler(const std::string& stateName, const Action<>& handler);
    void RemoveAnimationStateEnterHandler(const std::string& stateName, const Action<>& handler);
    void AddAnimationStateExitHandler(const std::string& stateName, const Action<>& handler);
    void RemoveAnimationStateExitHandler(const std::string& stateName, const Action<>& handler);

    /// What the clips' events call.
    void OnAnimationEventOccurred(const std::string& eventName);
    // Called on entering any state; one without handlers has no entry in the table.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    // Const so that IsAnimatorEnabled can use it, though the first call fills the cache.
    Animator& GetAnimator() const;

    // Described as a field, so content can name another parameter; this is the default.
    std::string _normalizedTimeParameter = "NormalizedTime";

    // Mutable because the const GetAnimator fills it.
    mutable Ref<Animator> _animatorCached;
    // Keyed by the event name as the clip spells it.
    EventDictionary<std::string> _animationEventHandlers;
    // Keyed by Animator::StringToHash of the state name, as is the exit table.
    EventDictionary<int> _animationStateEnterHandlers;
    EventDictionary<int> _animationStateExitHandlers;
};

}
