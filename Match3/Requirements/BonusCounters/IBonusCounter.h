#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

/// What is left of a limit at the end of a level, counted in rewards.
class IBonusCounter {
public:
    virtual ~IBonusCounter() = default;

    Event<> Changed;

    virtual int RewardCount() const = 0;
    virtual void Consume() = 0;
};

class IBonusCounterProvider {
public:
    virtual ~IBonusCounterProvider() = default;
    virtual Ref<IBonusCounter> BonusCounter() = 0;
};

}
