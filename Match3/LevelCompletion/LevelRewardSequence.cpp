/*
 * Gives the reward of a won level and plays the scenes that follow it. OnLevelSucceeded receives
 * the reward, while Perform hides open popups, shows the first popup for a set time and hands the
 * final one to OnCompleteUI. Perform then waits until _isSequencePlaying is cleared, normally by
 * OnSequenceEnded. FullUnlock ends the controls mode and brings the shown item counts up to date,
 * both at the end and on disposal.
 */
#include "Match3/LevelCompletion/LevelRewardSequence.h"

#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Core/Audio/AudioSystemPlayer.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/GameControls/GameControlsContext.h"
#include "Core/GameControls/GameControlsMode.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Inventory/CountedItem.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Engine/Audio/AudioSource.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/LevelDifficulty.h"
#include "Match3/Sounds/Match3Sounds.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

KESTRANE_TYPE(LevelRewardSequence);

void LevelRewardSequence::Describe(Type<LevelRewardSequence>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable, IResourcePreloader>()
        .Field("_initialPopup", &LevelRewardSequence::_initialPopup)
        .Field("_initialPopupShowingDuration", &LevelRewardSequence::_initialPopupShowingDuration)
        .Field("_mode", &LevelRewardSequence::_mode)
        .Field("_finalPopup", &LevelRewardSequence::_finalPopup)
        .Field("_audio", &LevelRewardSequence::_audio)
        .Field("_match3EpilogueWinAudioSource", &LevelRewardSequence::_match3EpilogueWinAudioSource)
        .Method("ReceiveVideoRewards", &LevelRewardSequence::ReceiveVideoRewards);
}

void LevelRewardSequence::InjectDependencies(DependencyContainer& container) {
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    _popupSystem = container.Resolve<PopupSystem>();
    _rewardInstanceContainer = container.Resolve<RewardInstanceContainer>();
    _match3Sounds = container.Resolve<Match3Sounds>();
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void LevelRewardSequence::Init() {
    // The context is kept, so the mode is later enabled on the one active now, whichever is active
    // by then.
    _controlsContext = _gameControlsSystem->ActiveContext();
    _difficulty = _currentLevelInfoProvider->CurrentLevel().Difficulty();
}

ProcessPtr LevelRewardSequence::Preload() {
    return ParallelAsyncProcess::Create(
        {_popupSystem->PreloadPopup(_initialPopup), _popupSystem->PreloadPopup(_finalPopup)});
}

void LevelRewardSequence::OnLevelSucceeded() {
    // Relies on Init having stored the difficulty. The reward is received apart from Perform, so
    // stopping the sequence doesn't take it away.
    _reward = _rewardInstanceContainer->GetInstance(Required(_difficulty).GetReward());
    _reward->Receive();
}

Routine LevelRewardSequence::Perform() {
    Performing.Raise();
    _isSequencePlaying = true;

    // Shared with the callback, which may come after this routine has been stopped.
    const auto arePopupsHidden = std::make_shared<bool>(false);
    _popupSystem->HideAll([arePopupsHidden] { *arePopupsHidden = true; });
    co_await WaitUntil([&] { return *arePopupsHidden; });

    _audio->Play();
    co_await ShowInitialPopup();
    // Without a handler nobody would call back, and the wait below would never end, so the
    // sequence is ended directly.
    if (OnCompleteUI.HasHandlers()) {
        OnCompleteUI.Raise(_finalPopup, {this, &LevelRewardSequence::OnSequenceEnded});
    } else {
        OnSequenceEnded();
    }
    _audio->Stop();

    // Passes at once if the end was already reported above. SetSequencePlaying(false) ends the
    // wait as well.
    co_await WaitWhile([this] { return _isSequencePlaying; });
    Performed.Raise();
}

void LevelRewardSequence::ReceiveVideoRewards(int bonusRewardAmount) {
    // Zero or a negative amount gives nothing.
    if (bonusRewardAmount > 0) {
        _countedItemInstanceContainer->GetInstance(Required(_difficulty).BonusRewardItem())->Receive(bonusRewardAmount);
    }
}

Routine LevelRewardSequence::ShowInitialPopup() {
    co_await _popupSystem->ShowPopupWaitUntilShown(_initialPopup, nullptr);
    // The mode outlives this routine: its handle is held until FullUnlock, so it also covers the
    // final popup.
    _modeDisableHandle = _controlsContext->EnableMode(_mode);
    co_await WaitForSeconds(_initialPopupShowingDuration);
    co_await _popupSystem->HideAndWaitUntilHidden(_initialPopup);
    _match3Sounds->PlayMusic(_match3EpilogueWinAudioSource);
}

void LevelRewardSequence::OnSequenceEnded() {
    _isSequencePlaying = false;
    FullUnlock();
}

void LevelRewardSequence::FullUnlock() {
    // Runs at the end of the sequence and again from Dispose, and the exchange makes sure the
    // handle is disposed once. If the scene goes away in the middle, this is what ends the mode.
    if (const auto handle = std::exchange(_modeDisableHandle, nullptr)) {
        handle->Dispose();
    }
    ShowTrueCount(_reward ? _reward->Item() : nullptr);
    ShowTrueCount(_difficulty ? _difficulty->BonusRewardItem() : nullptr);
}

void LevelRewardSequence::ShowTrueCount(const std::shared_ptr<CountedItem>& item) const {
    // A null item, as when no reward was received, or a missing variable is skipped. Otherwise the
    // variable takes the real count: if the item's instance holds 120, it becomes 120 whatever it
    // showed before.
    if (const auto variable =
            item ? _dataVariablesManager->GetVariableShared<int>(item->CountVariableAsset()) : nullptr) {
        variable->SetVariable(_countedItemInstanceContainer->GetInstance(item)->Count());
    }
}

}
