/*
 * Plays a screen's show and hide animations under a four-state guard: `Show` starts only from
 * Hidden and `Hide` only from Shown, and a call in another state ends at once without an
 * animation.
 */
#include "Core/LoadingScreens/LoadingScreen.h"

#include "Core/SimpleAnimations/SimpleAnimation.h"

namespace Kestrane::Core::Runtime::inline LoadingScreens {

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
    type.Is<BaseBehaviour>();
}

KESTRANE_TYPE(LoadingScreenCommon);

void LoadingScreenCommon::Describe(Type<LoadingScreenCommon>& type) {
    type.Is<LoadingScreen>().Field("_animation", &LoadingScreenCommon::_animation);
}

Routine LoadingScreenCommon::Show() {
    if (_currentState == State::Hidden) {
        // Set before the wait, so a second `Show` during the animation does not play it again.
        _currentState = State::ShowProcess;
        co_await _animation->GetPlayEnumerator(SimpleAnimationType::Show);
        _currentState = State::Shown;
    }
}

Routine LoadingScreenCommon::Hide() {
    // A hide asked for during the show animation is dropped, not queued, so callers must let
    // `Show` end first.
    if (_currentState == State::Shown) {
        _currentState = State::HideProcess;
        co_await _animation->GetPlayEnumerator(SimpleAnimationType::Hide);
        _currentState = State::Hidden;
    }
}

}
