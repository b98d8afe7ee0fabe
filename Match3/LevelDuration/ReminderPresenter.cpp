/*
 * Shows the reminder content, waits, and hides it again, in a routine that a new call to Show
 * replaces.
 */
#include "Match3/LevelDuration/ReminderPresenter.h"

#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Core/SimpleAnimations/SimpleAnimator.h"

namespace Kestrane::Match3::Runtime::inline LevelDuration {

KESTRANE_TYPE(ReminderPresenter);

void ReminderPresenter::Describe(Type<ReminderPresenter>& type) {
    type.Is<BaseBehaviour, IInitable>()
        .Field("_duration", &ReminderPresenter::_duration)
        .Field("_simpleAnimator", &ReminderPresenter::_simpleAnimator)
        .Field("_activeContent", &ReminderPresenter::_activeContent)
        .Method("Show", &ReminderPresenter::Show);
}

void ReminderPresenter::Show() {
    // A stopped routine does not reach its own hiding step, so the content is reset here first.
    _activeContent->SetActive(false);
    _showingRoutine.Stop();
    _showingRoutine = StartRoutine(ShowForAWhile());
}

Routine ReminderPresenter::ShowForAWhile() {
    _activeContent->SetActive(true);
    // The animator is optional; without it the content appears and vanishes at once.
    if (_simpleAnimator) {
        _simpleAnimator->Play(SimpleAnimationType::Show);
    }
    co_await WaitForSeconds(_duration);
    if (_simpleAnimator) {
        _simpleAnimator->Play(SimpleAnimationType::Hide);
        co_await WaitWhile([this] {
            // The wait also ends when another animation takes over from Hide, so the routine does
            // not sit through that one.
            return _simpleAnimator->IsPlaying() && _simpleAnimator->PlayingAnimationType() == SimpleAnimationType::Hide;
        });
    }
    _activeContent->SetActive(false);
}

}
