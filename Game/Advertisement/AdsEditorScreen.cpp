/*
 * Plays a pretend ad as a routine: show the screen, count down, enable the buttons, wait until one
 * is pressed, then put everything back. The wait ends when `OnClose` clears `_waitForCloseAction`.
 * Both kinds of ad share that flag and the placement text, so two shows must not overlap.
 */
#include "Game/Advertisement/AdsEditorScreen.h"

#include "Engine/Interface/Button.h"
#include "Engine/Text/Text.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline Advertisement {

KESTRANE_TYPE(AdsEditorScreen);

void AdsEditorScreen::Describe(Type<AdsEditorScreen>& type) {
    type.Is<BaseBehaviour>()
        .Field("_placementInfo", &AdsEditorScreen::_placementInfo)
        .Field("_interstitialScreen", &AdsEditorScreen::_interstitialScreen)
        .Field("_interstitialDuration", &AdsEditorScreen::_interstitialDuration)
        .Field("_interstitialTimer", &AdsEditorScreen::_interstitialTimer)
        .Field("_interstitialCloseButton", &AdsEditorScreen::_interstitialCloseButton)
        .Field("_rewardedScreen", &AdsEditorScreen::_rewardedScreen)
        .Field("_rewardedDuration", &AdsEditorScreen::_rewardedDuration)
        .Field("_rewardedTimer", &AdsEditorScreen::_rewardedTimer)
        .Field("_rewardedSkipButton", &AdsEditorScreen::_rewardedSkipButton)
        .Field("_rewardedGiveRewardButton", &AdsEditorScreen::_rewardedGiveRewardButton)
        .Field("_waitForCloseAction", &AdsEditorScreen::_waitForCloseAction)
        .Method("OnClose", &AdsEditorScreen::OnClose);
}

// Steps in whole seconds, so a fraction lengthens the wait: 2.5 shows "2.5", "1.5" and "0.5", then
// "0" after three seconds. A duration of zero goes straight to "0".
Routine AdsEditorScreen::CountDown(Ref<Text> timer, TimeSpan duration) {
    const auto total = static_cast<float>(duration.TotalSeconds());
    for (float counter = 0; total > counter; counter += 1) {
        timer->SetText(fmt::format("{}", total - counter));
        co_await WaitForSeconds(1);
    }
    timer->SetText("0");
}

Routine AdsEditorScreen::ShowInterstitial(std::string placementInfo) {
    _interstitialScreen->SetActive(true);
    _placementInfo->SetText(std::move(placementInfo));
    co_await CountDown(_interstitialTimer, _interstitialDuration);

    const Action<> close(this, &AdsEditorScreen::OnClose);
    // Raised only after the countdown, so a call to `OnClose` during it doesn't end the show
    // early. It has to be up before the button works, or a press could be overwritten.
    _waitForCloseAction = true;
    _interstitialCloseButton->SetInteractable(true);
    _interstitialCloseButton->Clicked += close;
    co_await WaitWhile([this] { return _waitForCloseAction; });

    // Without this, the handlers would pile up on the button with each show.
    _interstitialCloseButton->Clicked -= close;
    _interstitialCloseButton->SetInteractable(false);
    _interstitialTimer->SetText({});
    _placementInfo->SetText({});
    _interstitialScreen->SetActive(false);
}

Routine AdsEditorScreen::ShowRewarded(std::string placementInfo, Action<> rewardReceived) {
    _rewardedScreen->SetActive(true);
    _placementInfo->SetText(std::move(placementInfo));
    co_await CountDown(_rewardedTimer, _rewardedDuration);

    const Action<> close(this, &AdsEditorScreen::OnClose);
    _waitForCloseAction = true;
    _rewardedSkipButton->SetInteractable(true);
    _rewardedSkipButton->Clicked += close;
    _rewardedGiveRewardButton->SetInteractable(true);
    // The reward is subscribed ahead of the close. The skip button gets the close alone, so
    // skipping gives no reward.
    _rewardedGiveRewardButton->Clicked += rewardReceived;
    _rewardedGiveRewardButton->Clicked += close;
    co_await WaitWhile([this] { return _waitForCloseAction; });

    _rewardedSkipButton->Clicked -= close;
    // The action belongs to this one show. Left on the button, it would run again when a later
    // show is rewarded.
    _rewardedGiveRewardButton->Clicked -= rewardReceived;
    _rewardedGiveRewardButton->Clicked -= close;
    _rewardedSkipButton->SetInteractable(false);
    _rewardedGiveRewardButton->SetInteractable(false);
    _rewardedTimer->SetText({});
    _placementInfo->SetText({});
    _rewardedScreen->SetActive(false);
}

}
