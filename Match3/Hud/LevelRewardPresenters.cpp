/*
 * Fills in the reward texts of the current level from its difficulty. Both presenters read the
 * level only in their enabling step, so the provider must be injected and the level chosen before
 * that. A level that changes while they are enabled shows up at the next enabling.
 */
#include "Match3/Hud/LevelRewardPresenters.h"

#include "Core/Inventory/Reward.h"
#include "Core/Presenters/PresenterHub.h"
#include "Engine/Text/Text.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/LevelDifficulty.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(MissionRewardCountPresenter);
KESTRANE_TYPE(BonusRewardAmountBasePresenter);

void MissionRewardCountPresenter::Describe(Type<MissionRewardCountPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_coinsText", &MissionRewardCountPresenter::_coinsText)
        .Field("_presenterHub", &MissionRewardCountPresenter::_presenterHub);
}

void MissionRewardCountPresenter::InjectDependencies(DependencyContainer& container) {
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
    _rewardInstanceContainer = container.Resolve<RewardInstanceContainer>();
}

void MissionRewardCountPresenter::OnEnable() {
    const std::shared_ptr<Reward> reward = Required(_currentLevelInfoProvider->CurrentLevel().Difficulty()).GetReward();
    // The text and the hub are fed from the same reward, so the number and the picture agree. The
    // hub gets the reward's instance from the container, not the reward itself.
    _coinsText->SetText(std::to_string(Required(reward).Count()));
    _presenterHub->Initialize(_rewardInstanceContainer->GetInstance(reward));
}

void BonusRewardAmountBasePresenter::Describe(Type<BonusRewardAmountBasePresenter>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_text", &BonusRewardAmountBasePresenter::_text);
}

void BonusRewardAmountBasePresenter::InjectDependencies(DependencyContainer& container) {
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void BonusRewardAmountBasePresenter::OnEnable() {
    // A text set in the asset wins. Otherwise the one found here is kept, so later enablings skip
    // the search.
    if (!_text) {
        _text = GetComponent<Text>();
    }
    _text->SetText(
        std::to_string(Required(_currentLevelInfoProvider->CurrentLevel().Difficulty()).BonusRewardBaseAmount()));
}

}
