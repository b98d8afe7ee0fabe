#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline PlayerActions {

/// A move that the player could make now.
class BasePlayerAction : public Object {
public:
    /// How good it is; worked out once.
    float Weight();
    /// Makes the move as a player would.
    virtual Routine Execute() = 0;

protected:
    virtual float CalculateWeightInternal() = 0;

private:
    std::optional<float> _weightCached;
};

/// A move with chips, which is what hints suggest.
class BaseChipPlayerAction : public BasePlayerAction {};

using PlayerActionPtr = std::shared_ptr<BasePlayerAction>;

/// The heaviest comes first, and null last.
struct PlayerActionComparer {
    bool operator()(const PlayerActionPtr& left, const PlayerActionPtr& right) const;
};

}
