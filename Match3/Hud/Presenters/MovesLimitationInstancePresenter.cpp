/*
 * Turns the moves display into a bonus counter once the reward sequence starts performing.
 * Initialize takes the bonus counter from the running moves requirement.
 * OnRewardSequencePerforming then disables the ordinary counter on the same object and enables
 * this component, whose OnEnable subscribes to the bonus counter, and each change rewrites the
 * text. Injection has to come before Awake, and Initialize before the component is enabled.
 */
#include "Match3/Hud/Presenters/MovesLimitationInstancePresenter.h"

#include "Engine/Strings/Format.h"
#include "Engine/Text/Text.h"
#include "Match3/Hud/Presenters/CountedRequirementInstanceCounterPresenter.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"
#include "Match3/Requirements/BonusCounters/IBonusCounter.h"
#include "Match3/Requirements/MovesRequirement.h"

namespace Kestrane::Match3::Runtime::inline Hud {

using MovesPresenter = MovesLimitationInstancePresenter;

KESTRANE_TYPE(MovesLimitationInstancePresenter);

void MovesPresenter::Describe(Type<MovesPresenter>& type) {
    type.Is<LimitationInstancePresenter, IInjectable>()
        .Field("_counterText", &MovesPresenter::_counterText)
        .Field("_textFormat", &MovesPresenter::_textFormat);
}

void MovesPresenter::InjectDependencies(DependencyContainer& container) {
    _rewardSequence = container.Resolve<LevelRewardSequence>();
}

void MovesPresenter::Initialize(const std::shared_ptr<Requirement::Instance>& model) {
    LimitationInstancePresenter::Initialize(model);
    const auto moves = Cast<MovesRequirement::Instance>(model);
    // For any other kind of limitation the counter is null, and OnEnable and OnDisable then do
    // nothing.
    _bonusCounter = moves ? moves->BonusCounter() : nullptr;
}

void MovesPresenter::Awake() {
    // Subscribed here and not in OnEnable, because this event is what enables the component: a
    // disabled one would never hear it.
    _rewardSequence->Performing += {this, &MovesPresenter::OnRewardSequencePerforming};
}

void MovesPresenter::OnEnable() {
    if (_bonusCounter) {
        _bonusCounter->Changed += {this, &MovesPresenter::UpdateText};
    }
}

void MovesPresenter::OnDisable() {
    if (_bonusCounter) {
        _bonusCounter->Changed -= {this, &MovesPresenter::UpdateText};
    }
}

void MovesPresenter::OnDestroy() {
    if (_rewardSequence) {
        _rewardSequence->Performing -= {this, &MovesPresenter::OnRewardSequencePerforming};
    }
}

void MovesPresenter::OnRewardSequencePerforming() {
    GetComponent<CountedRequirementInstanceCounterPresenter>()->SetEnabled(false);
    // Enabling leads to OnEnable, which attaches UpdateText to the bonus counter.
    SetEnabled(true);
}

void MovesPresenter::UpdateText() {
    // Reached only through the subscription in OnEnable, which requires a bonus counter. With the
    // default format, a reward count of 5 reads "5".
    _counterText->SetText(Format(_textFormat, _bonusCounter->RewardCount()));
}

}
