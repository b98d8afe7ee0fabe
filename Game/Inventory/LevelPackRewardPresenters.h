#pragma once

#include "Core/Core.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/Presenters/PresenterProxy.h"

namespace Kestrane::Game::Runtime::inline Inventory {

/// A reward for finishing a number of levels of a pack.
class ILevelPackRewardInfo {
public:
    virtual ~ILevelPackRewardInfo() = default;

    virtual bool IsTaken() const = 0;
    virtual int LevelNumber() const = 0;
    virtual std::shared_ptr<ProductPack> GetProductPack() const = 0;

    /// With the reward that was taken.
    Event<std::shared_ptr<ILevelPackRewardInfo>> Taken;
};

/// The rewards of a level pack.
class ILevelPackRewardsController {
public:
    virtual ~ILevelPackRewardsController() = default;

    virtual bool IsRewardsAwailable() const = 0;
    virtual std::vector<std::shared_ptr<ILevelPackRewardInfo>> AllRewards() const = 0;
};

/// Several level-pack rewards as one model.
class LevelPackRewardInfoCollection final : public Object {
public:
    explicit LevelPackRewardInfoCollection(std::vector<std::shared_ptr<ILevelPackRewardInfo>> rewards)
        : _rewards(std::move(rewards)) {}

    const std::vector<std::shared_ptr<ILevelPackRewardInfo>>& Rewards() const { return _rewards; }

private:
    std::vector<std::shared_ptr<ILevelPackRewardInfo>> _rewards;
};

/// Has its object active while the reward is not taken.
class LevelPackRewardIsTakenActivitySetter final : public BaseBehaviour, public IPresenter<ILevelPackRewardInfo> {
public:
    void Initialize(const std::shared_ptr<ILevelPackRewardInfo>& model) override;

private:
    void OnDestroy() override;
    void OnTaken(std::shared_ptr<ILevelPackRewardInfo> reward);
    void Unsubscribe();

    std::shared_ptr<ILevelPackRewardInfo> _reward;
};

class LevelPackRewardProductPackPresenter final : public PresenterProxy<ILevelPackRewardInfo, ProductPack> {
protected:
    std::shared_ptr<ProductPack> TargetModel() const override;
};

class LevelPackRewardsControllerAllRewardsPresenter final
    : public PresenterProxy<ILevelPackRewardsController, LevelPackRewardInfoCollection> {
protected:
    std::shared_ptr<LevelPackRewardInfoCollection> TargetModel() const override;
};

/// Has its object active when the pack's rewards can be had, as they stand when it is handed the controller.
class LevelPackRewardsControllerIsAvailableActivitySetter final : public BaseBehaviour,
                                                                  public IPresenter<ILevelPackRewardsController> {
public:
    void Initialize(const std::shared_ptr<ILevelPackRewardsController>& model) override;
};

}
