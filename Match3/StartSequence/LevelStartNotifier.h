/*
 * Offers each milestone both as an event and as a flag, so that code which subscribes too late can
 * still ask. Init attaches to the sources and Dispose detaches from them, after injection has
 * supplied both.
 */
#pragma once

#include "Core/Core.h"
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"

namespace Kestrane::Match3::Runtime::inline Grid {
class GridAnimator;
}
namespace Kestrane::Match3::Runtime::inline Moves {
class MovesSystem;
}

namespace Kestrane::Match3::Runtime::inline StartSequence {

/// Tells when the board has been shown, and when the first move is made.
class LevelStartNotifier final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable {
public:
    // Raised for each finished Show animation.
    Event<> LevelReadyToBeStarted;
    // Raised at most once after each Init.
    Event<> LevelStarted;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    // Once true, it stays true.
    bool IsReadyToBeStarted() const { return _isReadyToBeStarted; }
    bool IsLevelStarted() const { return _isLevelStarted; }

private:
    void OnGridAnimationFinished(SimpleAnimationType animation);
    void OnMoveSucceed();

    Ref<MovesSystem> _movesSystem;
    Ref<GridAnimator> _gridAnimator;
    bool _isReadyToBeStarted = false;
    bool _isLevelStarted = false;
};

}
