#pragma once

#include "Core/Core.h"
#include "Core/Serialized/SerializedTimeSpan.h"

namespace Kestrane::Engine {
class Button;
class Text;
}

namespace Kestrane::Game::Runtime::inline Advertisement {

/// Stands in for a real ad while the game is being made: a countdown, then buttons to close it or to take the reward.
/// It runs one at a time.
class AdsEditorScreen final : public BaseBehaviour {
public:
    static void Describe(Type<AdsEditorScreen>& type);

    Routine ShowInterstitial(std::string placementInfo);
    /// `rewardReceived` runs if the player presses the reward button.
    Routine ShowRewarded(std::string placementInfo, Action<> rewardReceived);
    /// Ends the wait for a button.
    void OnClose() { _waitForCloseAction = false; }

private:
    Routine CountDown(Ref<Text> timer, TimeSpan duration);

    Ref<Text> _placementInfo;
    Ref<GameObject> _interstitialScreen;
    SerializedTimeSpan _interstitialDuration;
    Ref<Text> _interstitialTimer;
    Ref<Button> _interstitialCloseButton;
    Ref<GameObject> _rewardedScreen;
    SerializedTimeSpan _rewardedDuration;
    Ref<Text> _rewardedTimer;
    Ref<Button> _rewardedSkipButton;
    Ref<Button> _rewardedGiveRewardButton;
    bool _waitForCloseAction = false;
};

}
