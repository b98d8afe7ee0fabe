/*
 * Two presenters that react to the moves left. Each is handed a requirement through Initialize,
 * keeps it only if it is of a fitting kind, and listens to it while enabled. Since a model may
 * arrive before or after enabling, Initialize and OnEnable both call Subscribe, which ignores a
 * repeated call. One passes the number to an animator; the other raises an event at an exact
 * reward count.
 */
#include "Game/MovesEffects/MovesThresholdEffects.h"

#include "Engine/Animation/Animator.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"
#include "Match3/Requirements/BonusCounters/MovesRequirementBonusCounter.h"
#include "Match3/Requirements/MovesRequirement.h"

namespace Kestrane::Game::Runtime::inline MovesEffects {

KESTRANE_TYPE(MovesThresholdEffects);
KESTRANE_TYPE(AudioMovesLimitEventChecker);

void MovesThresholdEffects::Describe(Type<MovesThresholdEffects>& type) {
    type.Is<BaseBehaviour, IPresenter<Requirement::Instance>>()
        .Field("_animator", &MovesThresholdEffects::_animator)
        .Field("_movesLeftParam", &MovesThresholdEffects::_movesLeftParam);
}

void MovesThresholdEffects::Initialize(const std::shared_ptr<Requirement::Instance>& model) {
    // Must come before the model is replaced, because Unsubscribe takes the handler off whatever
    // _requirement holds.
    Unsubscribe();
    _requirement = Cast<MovesLimitationBase::Instance>(model) ? model : nullptr;
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void MovesThresholdEffects::OnEnable() {
    Subscribe();
}

void MovesThresholdEffects::OnDisable() {
    Unsubscribe();
}

void MovesThresholdEffects::Subscribe() {
    if (_requirement && !_isSubscribed) {
        _requirement->Changed += {this, &MovesThresholdEffects::OnChanged};
        _isSubscribed = true;
        // Sends the present number at once, so the animator needn't wait for the next move.
        OnChanged(Requirement::ModificationType::Changed);
    }
}

void MovesThresholdEffects::Unsubscribe() {
    if (_requirement && _isSubscribed) {
        _requirement->Changed -= {this, &MovesThresholdEffects::OnChanged};
    }
    _isSubscribed = false;
}

void MovesThresholdEffects::OnChanged(Requirement::ModificationType /*modification*/) {
    // The cast relies on Initialize having kept nothing but a MovesLimitationBase instance.
    const auto& moves = static_cast<const MovesLimitationBase::Instance&>(*_requirement);
    _animator->SetInteger(_movesLeftParam, moves.RemainingMoves());
}

void AudioMovesLimitEventChecker::Describe(Type<AudioMovesLimitEventChecker>& type) {
    type.Is<BaseBehaviour, IPresenter<Requirement::Instance>, IInjectable>()
        .Field("_dangerousMovesLimitCount", &AudioMovesLimitEventChecker::_dangerousMovesLimitCount)
        .Field("_fewMovesLeftEvent", &AudioMovesLimitEventChecker::_fewMovesLeftEvent);
}

void AudioMovesLimitEventChecker::InjectDependencies(DependencyContainer& container) {
    _levelRewardSequence = container.Resolve<LevelRewardSequence>();
}

void AudioMovesLimitEventChecker::Initialize(const std::shared_ptr<Requirement::Instance>& model) {
    Unsubscribe();
    _requirement = nullptr;
    _bonusCounter = nullptr;
    // Narrower than the presenter above: another kind of moves limitation is not kept, and both
    // members stay empty.
    if (const auto moves = Cast<MovesRequirement::Instance>(model)) {
        _requirement = model;
        if (const Ref<IBonusCounter> counter = moves->BonusCounter(); counter.As<MovesRequirementBonusCounter>()) {
            _bonusCounter = counter;
        }
    }
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void AudioMovesLimitEventChecker::Awake() {
    // Tied to Awake and OnDestroy, not to enabling, because the handler itself disables this
    // component.
    _levelRewardSequence->Performing += {this, &AudioMovesLimitEventChecker::OnRewardSequencePerforming};
    SetEnabled(true);
}

void AudioMovesLimitEventChecker::OnDestroy() {
    if (_levelRewardSequence) {
        _levelRewardSequence->Performing -= {this, &AudioMovesLimitEventChecker::OnRewardSequencePerforming};
    }
}

void AudioMovesLimitEventChecker::OnEnable() {
    Subscribe();
}

void AudioMovesLimitEventChecker::OnDisable() {
    Unsubscribe();
}

void AudioMovesLimitEventChecker::OnRewardSequencePerforming() {
    // Disabling leads to OnDisable, which takes the handler off the counter, so the reward
    // sequence can't raise the event.
    SetEnabled(false);
}

void AudioMovesLimitEventChecker::Subscribe() {
    if (_bonusCounter && !_subscribedCounter) {
        // Remembers which counter holds the handler, so Unsubscribe finds the right one whatever
        // _bonusCounter is by then.
        _subscribedCounter = _bonusCounter;
        _subscribedCounter->Changed += {this, &AudioMovesLimitEventChecker::OnBonusCounterChanged};
    }
}

void AudioMovesLimitEventChecker::Unsubscribe() {
    if (const Ref<IBonusCounter> counter = std::exchange(_subscribedCounter, nullptr)) {
        counter->Changed -= {this, &AudioMovesLimitEventChecker::OnBonusCounterChanged};
    }
}

void AudioMovesLimitEventChecker::OnBonusCounterChanged() {
    // Tests for equality, not for a lower limit: with 3 set, a change to 3 raises the event, and
    // one to 4 or 2 does not. Coming back to 3 raises it again.
    if (_bonusCounter && _dangerousMovesLimitCount == _bonusCounter->RewardCount()) {
        _fewMovesLeftEvent.Raise();
    }
}

}
