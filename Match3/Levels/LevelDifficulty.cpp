/*
 * Binds the reward, the bonus item and its base amount to their serialized names, so renaming a
 * string cuts off values stored under it.
 */
#include "Match3/Levels/LevelDifficulty.h"

#include "Core/Inventory/CountedItem.h"
#include "Core/Inventory/Reward.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelDifficulty);

void LevelDifficulty::Describe(Type<LevelDifficulty>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_reward", &LevelDifficulty::_reward)
        .Field("_bonusRewardItem", &LevelDifficulty::_bonusRewardItem)
        .Field("_bonusRewardBaseAmount", &LevelDifficulty::_bonusRewardBaseAmount);
}

}
