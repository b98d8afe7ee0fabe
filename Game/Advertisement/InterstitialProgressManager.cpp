/*
 * Covers and uncovers the game by playing the screen's animations, as two routines that a caller
 * can await.
 */
#include "Game/Advertisement/InterstitialProgressManager.h"

#include "Core/SimpleAnimations/SimpleAnimation.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

KESTRANE_TYPE(InterstitialProgressManager);

void InterstitialProgressManager::Describe(Type<InterstitialProgressManager>& type) {
    type.Is<BaseBehaviour>().Field("_screen", &InterstitialProgressManager::_screen);
}

Routine InterstitialProgressManager::Show() {
    // Activated first, so that the animation plays on an active object.
    _screen->GetGameObject()->SetActive(true);
    co_await _screen->GetPlayEnumerator(SimpleAnimationType::Show);
}

Routine InterstitialProgressManager::AdvanceProgress() {
    co_await _screen->GetPlayEnumerator(SimpleAnimationType::Hide);
    // Comes after the hide animation has ended; deactivating earlier would cut it off.
    _screen->GetGameObject()->SetActive(false);
}

}
