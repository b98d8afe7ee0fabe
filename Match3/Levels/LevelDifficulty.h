#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Inventory {
class CountedItem;
class Reward;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// What winning a level is worth.
class LevelDifficulty final : public BaseScriptableObject {
public:
    static void Describe(Type<LevelDifficulty>& type);

    const std::shared_ptr<Reward>& GetReward() const { return _reward; }
    // The extra reward that is offered after the win.
    const std::shared_ptr<CountedItem>& BonusRewardItem() const { return _bonusRewardItem; }
    int BonusRewardBaseAmount() const { return _bonusRewardBaseAmount; }

private:
    std::shared_ptr<Reward> _reward;
    std::shared_ptr<CountedItem> _bonusRewardItem;
    int _bonusRewardBaseAmount = 0;
};

}
