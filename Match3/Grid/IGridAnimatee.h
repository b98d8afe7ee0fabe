#pragma once

#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"

namespace Kestrane::Match3::Runtime::inline Grid {

/// Lower ones are played first.
enum class GridAnimateePriority { Default, CellPresenter, CellContentPresenter, ChipViewContentPresenter };

/// A view that shows and hides with the whole board.
class IGridAnimatee {
public:
    virtual ~IGridAnimatee() = default;

    virtual GridAnimateePriority GetPriority() const = 0;
    virtual void SetupGridAnimatee() = 0;
    /// Calls both callbacks once, or neither if it has nothing to play. They may be empty.
    virtual void PlayGridAnimation(SimpleAnimationType animationType, const Action<>& startCallback,
                                   const Action<>& finishCallback) = 0;
    /// At once, and without callbacks.
    virtual void StopAllAnimations() = 0;
    virtual float GetAnimationDuration(SimpleAnimationType animationType) const = 0;
};

}
