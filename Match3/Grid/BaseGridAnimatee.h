/*
 * Gives grid animatees a base whose setup, play and stop do nothing, so that a subclass overrides
 * just the parts it needs.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Grid/IGridAnimatee.h"

namespace Kestrane::Match3::Runtime::inline Grid {

/// By itself it only lists animation players, which the cell above it plays.
class BaseGridAnimatee : public BaseBehaviour, public IGridAnimatee {
public:
    static void Describe(Type<BaseGridAnimatee>& type);

    const std::vector<SimpleAnimationPlayerReference>& SimpleAnimationPlayerReferences() const {
        return _simpleAnimationPlayers;
    }

    GridAnimateePriority GetPriority() const override { return _priority; }
    void SetupGridAnimatee() override {}
    // Neither callback is invoked here, so a caller that counts starts and finishes sees nothing
    // begin and does not wait for this object.
    void PlayGridAnimation(SimpleAnimationType /*animationType*/, const Action<>& /*startCallback*/,
                           const Action<>& /*finishCallback*/) override {}
    void StopAllAnimations() override {}
    float GetAnimationDuration(SimpleAnimationType /*animationType*/) const override { return 0; }

private:
    std::vector<SimpleAnimationPlayerReference> _simpleAnimationPlayers;
    GridAnimateePriority _priority = GridAnimateePriority::Default;
};

}
