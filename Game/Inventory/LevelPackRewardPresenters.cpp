/*
 * Shows or hides objects by the state of level-pack rewards and passes parts of that state on to
 * other presenters. The reward setter follows one reward at a time through its Taken event, while
 * the controller setter reads availability once per Initialize and subscribes to nothing. The two
 * proxies derive their target from the current source and yield null without one.
 */
#include "Game/Inventory/LevelPackRewardPresenters.h"

namespace Kestrane::Game::Runtime::inline Inventory {

KESTRANE_TYPE(LevelPackRewardIsTakenActivitySetter, BaseBehaviour, IPresenter<ILevelPackRewardInfo>);
KESTRANE_TYPE(LevelPackRewardProductPackPresenter, PresenterProxy<ILevelPackRewardInfo, ProductPack>);
KESTRANE_TYPE(LevelPackRewardsControllerAllRewardsPresenter,
              PresenterProxy<ILevelPackRewardsController, LevelPackRewardInfoCollection>);
KESTRANE_TYPE(LevelPackRewardsControllerIsAvailableActivitySetter, BaseBehaviour,
              IPresenter<ILevelPackRewardsController>);

void LevelPackRewardIsTakenActivitySetter::Initialize(const std::shared_ptr<ILevelPackRewardInfo>& model) {
    // Letting go of the old reward first keeps at most one handler attached, even if the same
    // reward is handed in twice. A null model only ends the subscription and leaves the object's
    // active state as it was.
    Unsubscribe();
    _reward = model;
    if (_reward) {
        _reward->Taken += {this, &LevelPackRewardIsTakenActivitySetter::OnTaken};
        GetGameObject()->SetActive(!_reward->IsTaken());
    }
}

void LevelPackRewardIsTakenActivitySetter::OnDestroy() {
    Unsubscribe();
}

void LevelPackRewardIsTakenActivitySetter::OnTaken(std::shared_ptr<ILevelPackRewardInfo> /*reward*/) {
    GetGameObject()->SetActive(!_reward->IsTaken());
}

void LevelPackRewardIsTakenActivitySetter::Unsubscribe() {
    // The field is emptied by the exchange, so a repeated call finds nothing left to remove.
    if (const auto reward = std::exchange(_reward, nullptr)) {
        reward->Taken -= {this, &LevelPackRewardIsTakenActivitySetter::OnTaken};
    }
}

std::shared_ptr<ProductPack> LevelPackRewardProductPackPresenter::TargetModel() const {
    return SourceModel() ? SourceModel()->GetProductPack() : nullptr;
}

std::shared_ptr<LevelPackRewardInfoCollection> LevelPackRewardsControllerAllRewardsPresenter::TargetModel() const {
    return SourceModel() ? std::make_shared<LevelPackRewardInfoCollection>(SourceModel()->AllRewards()) : nullptr;
}

void LevelPackRewardsControllerIsAvailableActivitySetter::Initialize(
    const std::shared_ptr<ILevelPackRewardsController>& model) {
    GetGameObject()->SetActive(Required(model).IsRewardsAwailable());
}

}
