#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Text;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Core::Runtime::inline Inventory {
class RewardInstanceContainer;
}
namespace Kestrane::Core::Runtime::inline Presenters {
class PresenterHub;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Shows the current level's reward: its count, and the reward itself through a hub.
class MissionRewardCountPresenter final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<MissionRewardCountPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;

    Ref<Text> _coinsText;
    Ref<PresenterHub> _presenterHub;

    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    Ref<RewardInstanceContainer> _rewardInstanceContainer;
};

/// Writes the current level's base bonus amount.
class BonusRewardAmountBasePresenter final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<BonusRewardAmountBasePresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;

    /// The text on its own object, unless set.
    Ref<Text> _text;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
};

}
