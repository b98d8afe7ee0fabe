/*
 * Passes parameters on to a chip's animator and spreads its events and state changes to handlers
 * that others register by name. Three tables hold the handlers, for animation events, state enters
 * and state exits. Events are looked up by their name, states by the hash of their name. An
 * animation event goes on to a general event as well, which ChipAudioController listens to.
 */
#include "Match3/ChipViews/ChipAnimatorController.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipAnimatorController);

void ChipAnimatorController::Describe(Type<ChipAnimatorController>& type) {
    type.Is<BaseBehaviour, IAnimatorStateExitHandler, IAnimatorStateEnterHandler, IInitable>()
        .Field("_normalizedTimeParameter", &ChipAnimatorController::_normalizedTimeParameter)
        .Method("OnAnimationEventOccurred", &ChipAnimatorController::OnAnimationEventOccurred)
        .Method("SetTrigger", &ChipAnimatorController::SetTrigger)
        .Method("ResetTrigger", &ChipAnimatorController::ResetTrigger)
        .Method("SetAnimatorEnabled", &ChipAnimatorController::SetAnimatorEnabled);
}

// Drops handlers registered so far, so whoever needs them must register after Init.
// AnimationEventHandlerOccurred isn't cleared, and its subscribers stay.
void ChipAnimatorController::Init() {
    _animationEventHandlers.Clear();
    _animationStateEnterHandlers.Clear();
    _animationStateExitHandlers.Clear();
}

Animator& ChipAnimatorController::GetAnimator() const {
    // Fetched on first use, so the methods don't depend on an earlier setup step. The result is
    // dereferenced, so an Animator has to be on the same object.
    if (!_animatorCached) {
        _animatorCached = GetComponent<Animator>();
    }
    return *_animatorCached;
}

bool ChipAnimatorController::IsAnimatorEnabled() const {
    // Asks for active as well as enabled, so it can still be false after SetAnimatorEnabled(true).
    return GetAnimator().IsActiveAndEnabled();
}

void ChipAnimatorController::SetAnimatorEnabled(bool isEnabled) {
    GetAnimator().SetEnabled(isEnabled);
}

void ChipAnimatorController::SetTrigger(const std::string& paramName) {
    GetAnimator().SetTrigger(paramName);
}

void ChipAnimatorController::ResetTrigger(const std::string& paramName) {
    GetAnimator().ResetTrigger(paramName);
}

void ChipAnimatorController::SetBool(const std::string& paramName, bool value) {
    GetAnimator().SetBool(paramName, value);
}

void ChipAnimatorController::SetInteger(const std::string& paramName, int value) {
    GetAnimator().SetInteger(paramName, value);
}

// Also carries SetAnimationNormalizedTime, which supplies the parameter's name itself.
void ChipAnimatorController::SetFloat(const std::string& paramName, float value) {
    GetAnimator().SetFloat(paramName, value);
}

void ChipAnimatorController::ValidateAnimatorOnParameterChange(const std::string& paramName) const {
    // Only logs and blocks nothing. The setters above don't call it, so a caller that wants the
    // warning has to ask for it.
    if (!IsAnimatorEnabled()) {
        Log::Warning("Trying to set integer " + paramName + " while animator is disabled", this);
    }
}

void ChipAnimatorController::AddAnimationEventHandler(const std::string& eventName, const Action<>& handler) {
    _animationEventHandlers.Add(eventName, handler);
}

void ChipAnimatorController::RemoveAnimationEventHandler(const std::string& eventName, const Action<>& handler) {
    _animationEventHandlers.Remove(eventName, handler);
}

void ChipAnimatorController::AddAnimationStateEnterHandler(const std::string& stateName, const Action<>& handler) {
    // Hashed because OnStateEnter receives a hash from the animator and not a name.
    _animationStateEnterHandlers.Add(Animator::StringToHash(stateName), handler);
}

void ChipAnimatorController::RemoveAnimationStateEnterHandler(const std::string& stateName, const Action<>& handler) {
    // Has to hash the name just as the registration did, or the entry isn't found.
    _animationStateEnterHandlers.Remove(Animator::StringToHash(stateName), handler);
}

void ChipAnimatorController::AddAnimationStateExitHandler(const std::string& stateName, const Action<>& handler) {
    // Exits have a table of their own, so a handler wanted for both enter and exit is registered
    // twice.
    _animationStateExitHandlers.Add(Animator::StringToHash(stateName), handler);
}

void ChipAnimatorController::RemoveAnimationStateExitHandler(const std::string& stateName, const Action<>& handler) {
    _animationStateExitHandlers.Remove(Animator::StringToHash(stateName), handler);
}

void ChipAnimatorController::OnAnimationEventOccurred(const std::string& eventName) {
    // Handlers for this name run first, then the general event. For an event "Land", the handlers
    // under "Land" are called, and after them ChipAudioController gets "Land" to look up a sound.
    _animationEventHandlers.Invoke(eventName);
    AnimationEventHandlerOccurred.Raise(eventName);
}

void ChipAnimatorController::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& stateInfo,
                                          int /*layerIndex*/) {
    // The layer is ignored, so states with the same short name on different layers call the same
    // handlers.
    _animationStateEnterHandlers.Invoke(stateInfo.shortNameHash);
}

void ChipAnimatorController::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& stateInfo,
                                         int /*layerIndex*/) {
    // Looked up by the same kind of hash as on enter, but in the exit table.
    _animationStateExitHandlers.Invoke(stateInfo.shortNameHash);
}

}
