/*
 * Runs the win screen as a chain of routines: once shown, the popup calls the haptic, waits out a
 * delay and starts ReceiveRewards, which waits for _isSkipping. The tap and the next-level button
 * both set that flag and leave their choice in _loadNextLevel. After an optional ad,
 * OnSequenceFinished reads the choice and either loads the next level or ends the sequence through
 * the caller's callback. Initialize has to reset _isSkipping for each show, or the wait would end
 * at once.
 */
#include "Game/Popups/MissionCompletePopup.h"

#include "Core/Audio/AudioSourceProviderController.h"
#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Engine/Input/TapGesture.h"
#include "Engine/Interface/Button.h"
#include "Game/Advertisement/AdsManager.h"
#include "Game/Haptic/HapticSystem.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Levels/BaseLoadingSequenceM3.h"

namespace Kestrane::Game::Runtime::inline Popups {

KESTRANE_TYPE(MissionCompletePopup);

void MissionCompletePopup::Describe(Type<MissionCompletePopup>& type) {
    type.Is<Popup>()
        .Field("_tapToContinueAnimation", &MissionCompletePopup::_tapToContinueAnimation)
        .Field("_tapToContinueAppearDelay", &MissionCompletePopup::_tapToContinueAppearDelay)
        .Field("_tapGesture", &MissionCompletePopup::_tapGesture)
        .Field("_nextLevelButton", &MissionCompletePopup::_nextLevelButton)
        .Field("_openPopupHapticType", &MissionCompletePopup::_openPopupHapticType)
        .Field("_endOfLevelPlacement", &MissionCompletePopup::_endOfLevelPlacement)
        .Method("LoadNextLevel", &MissionCompletePopup::LoadNextLevel);
}

void MissionCompletePopup::InjectDependencies(DependencyContainer& container) {
    Popup::InjectDependencies(container);
    _gridAnimator = container.Resolve<GridAnimator>();
    _hapticSystem = container.Resolve<HapticSystem>();
    _loadingSequence = container.Resolve<BaseLoadingSequenceM3>();
    _adsManager = container.Resolve<AdsManager>();
    _backgroundMusicPlayer = container.Resolve<AudioSourceProviderController>("BackgroundMusicPlayer");
    // A kept scene is injected again on the same objects.
    Shown -= {this, &MissionCompletePopup::OnPopupShown};
    Shown += {this, &MissionCompletePopup::OnPopupShown};
}

void MissionCompletePopup::Initialize(const PopupArgsPtr& args) {
    Popup::Initialize(args);
    _args = Cast<Args>(args);
    // Stays hidden until ShowTapToContinue has waited out its delay.
    _tapToContinueAnimation->GetGameObject()->SetActive(false);
    _isSkipping = false;
}

void MissionCompletePopup::OnShowing() {
    Popup::OnShowing();
    _nextLevelButton->Clicked += {this, &MissionCompletePopup::LoadNextLevel};
    _gridAnimator->PlayAnimation(SimpleAnimationType::Hide);
}

void MissionCompletePopup::OnHidden() {
    Popup::OnHidden();
    if (_nextLevelButton) {
        // Clear drops every handler of the click, not just LoadNextLevel, so OnShowing has to
        // subscribe again for the next show.
        _nextLevelButton->Clicked.Clear();
    }
}

void MissionCompletePopup::OnPopupShown(Ref<Popup> /*popup*/) {
    StartRoutine(AppearSequence());
    _backgroundMusicPlayer->Stop();
}

Routine MissionCompletePopup::AppearSequence() {
    _hapticSystem->CallHaptic(_openPopupHapticType);
    // LoadNextLevel and EndSequence leave the button switched off, so a popup that is shown again
    // needs it turned back on.
    SetNextLevelButtonInteractable(true);
    co_await ShowTapToContinue();
}

Routine MissionCompletePopup::ShowTapToContinue() {
    // The button already works during this delay, while the tap does not. A click in that time is
    // kept in _isSkipping until ReceiveRewards reads it.
    co_await WaitForSeconds(_tapToContinueAppearDelay);
    StartRoutine(ReceiveRewards());
    _tapGesture->Tapped += {this, &MissionCompletePopup::OnSkippingByTapGesture};
    _tapToContinueAnimation->GetGameObject()->SetActive(true);
    _tapToContinueAnimation->Play(SimpleAnimationType::Show);
}

void MissionCompletePopup::OnSkippingByTapGesture() {
    UnsubscribeTap();
    _isSkipping = true;
    _loadNextLevel = false;
}

void MissionCompletePopup::LoadNextLevel() {
    SetNextLevelButtonInteractable(false);
    // Without this, a tap following the click would set _loadNextLevel back to false and lose the
    // player's choice.
    UnsubscribeTap();
    _isSkipping = true;
    _loadNextLevel = true;
}

Routine MissionCompletePopup::ReceiveRewards() {
    co_await WaitUntil([this] { return _isSkipping; });
    UnsubscribeTap();
    // An ad needs both an available placement and the level condition. When it is shown,
    // OnSequenceFinished is handed over as its callback; otherwise it is called directly.
    if (_adsManager->IsInterstitialAvailable(_endOfLevelPlacement) &&
        _adsManager->LevelForMissionCompleteAdLaunchCompleted()) {
        _adsManager->ShowInterstitial(_endOfLevelPlacement, {this, &MissionCompletePopup::OnSequenceFinished});
    } else {
        OnSequenceFinished();
    }
}

void MissionCompletePopup::OnSequenceFinished() {
    // The choice is cleared as it is read, so it cannot carry over into a later show; Initialize
    // does not reset it.
    if (std::exchange(_loadNextLevel, false)) {
        // A next level that could not be loaded is not played: the level ends as if the player had tapped on.
        _loadingSequence->LoadNextMatch3Level()->DoWhenErrorOccured(
            {this, [this](const std::exception_ptr&) { EndSequence(); }});
        return;
    }
    EndSequence();
}

void MissionCompletePopup::EndSequence() {
    SetNextLevelButtonInteractable(false);
    if (_args) {
        // The callback is taken out before it is called, so it runs at most once for each
        // arguments object, even if it leads back into this method.
        if (const Action<> sequenceEnded = std::exchange(_args->SequenceEnded, nullptr)) {
            sequenceEnded();
        }
    }
}

void MissionCompletePopup::SetNextLevelButtonInteractable(bool isInteractable) const {
    if (_nextLevelButton) {
        _nextLevelButton->SetInteractable(isInteractable);
    }
}

void MissionCompletePopup::UnsubscribeTap() {
    if (_tapGesture) {
        _tapGesture->Tapped -= {this, &MissionCompletePopup::OnSkippingByTapGesture};
    }
}

}
