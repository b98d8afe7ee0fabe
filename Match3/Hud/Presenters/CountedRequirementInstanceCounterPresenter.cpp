/*
 * Keeps a goal's text in step with its counter by rolling the number from what is on screen to the
 * new value. Each step of a roll goes through the same writing method, which also stores the shown
 * number as the start of the next roll. Loading a level writes the counter at once, without
 * rolling. A finished rise is announced to both serialized and code listeners; a fall is not.
 */
#include "Match3/Hud/Presenters/CountedRequirementInstanceCounterPresenter.h"

#include "Engine/Strings/Format.h"
#include "Engine/Text/Text.h"
#include "Match3/Levels/LevelBuilder.h"

namespace Kestrane::Match3::Runtime::inline Hud {

using CounterPresenter = CountedRequirementInstanceCounterPresenter;

KESTRANE_TYPE(CountedRequirementInstanceCounterPresenter);

void CounterPresenter::Describe(Type<CounterPresenter>& type) {
    type.Is<RequirementInstancePresenter, IInjectable>()
        .Field("_reachedStateFormat", &CounterPresenter::_reachedStateFormat)
        .Field("_notReachedStateFormat", &CounterPresenter::_notReachedStateFormat)
        .Field("_counterText", &CounterPresenter::_counterText)
        .Field("_incrementTweener", &CounterPresenter::_incrementTweener)
        .Field("_decrementTweener", &CounterPresenter::_decrementTweener)
        .Field("_incrementCompleted", &CounterPresenter::_incrementCompleted);
}

void CounterPresenter::InjectDependencies(DependencyContainer& container) {
    _levelBuilder = container.Resolve<LevelBuilder>();
    _levelBuilder->LevelLoaded += {this, &CounterPresenter::OnLevelLoaded};
}

void CounterPresenter::OnDestroy() {
    // The tweeners hold callbacks into this object, so they are stopped before it goes.
    _incrementTweener.Stop();
    _decrementTweener.Stop();
    if (_levelBuilder) {
        _levelBuilder->LevelLoaded -= {this, &CounterPresenter::OnLevelLoaded};
    }
}

void CounterPresenter::UpdateView() {
    // While inactive the shown count stays behind, and the next update while active rolls over the
    // whole difference.
    if (!_counterText || !Counted() || !IsActiveAndEnabled()) {
        return;
    }
    // Both are stopped, as the new change may run the other way. If a roll from 3 to 5 has reached
    // 4 when the counter becomes 7, the next one runs from 4 to 7.
    _incrementTweener.Stop();
    _decrementTweener.Stop();
    const int count = Counted()->Counter();
    if (_currentCount < count) {
        _decrementTweener.Start(_currentCount, count, {this, &CounterPresenter::ShowCount},
                                {this, &CounterPresenter::OnRiseCompleted});
    } else if (_currentCount > count) {
        _incrementTweener.Start(_currentCount, count, {this, &CounterPresenter::ShowCount},
                                {this, [this, count] { _currentCount = count; }});
    } else {
        // The text is still written for an equal count, since the reached state or the required
        // count may differ.
        ShowCount(static_cast<float>(count));
    }
}

void CounterPresenter::OnLevelLoaded() {
    if (_counterText && Counted()) {
        ShowCount(static_cast<float>(Counted()->Counter()));
    }
}

void CounterPresenter::OnRiseCompleted() {
    _incrementCompleted.Raise();
    IncrementCompleted.Raise();
}

void CounterPresenter::ShowCount(float count) {
    if (const Ref<CountedRequirement::Instance> counted = Counted()) {
        // Kept at each step, so that the next change rolls on from what is on screen.
        _currentCount = static_cast<int>(count);
        const int required = counted->RequiredCount();
        // The format follows the requirement's own state, not the rolling number. A count of 5 out
        // of 20 passes 5, 20 and 15.
        _counterText->SetText(Format(counted->IsReached() ? _reachedStateFormat : _notReachedStateFormat, _currentCount,
                                     required, required - _currentCount));
    }
}

Ref<CountedRequirement::Instance> CounterPresenter::Counted() const {
    return RequirementInstance().As<CountedRequirement::Instance>();
}

}
