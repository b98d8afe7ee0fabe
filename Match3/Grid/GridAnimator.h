#pragma once

#include "Core/Core.h"
#include "Engine/Collections/OrderedMap.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"
#include "Match3/Grid/IGridAnimatee.h"

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsMode;
class GameControlsSystem;
}

namespace Kestrane::Core::Runtime::inline Invocation {
class ActionDisposable;
}

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimator;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationOrder;
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline Gravity {
class GravitySystem;
}

namespace Kestrane::Match3::Runtime::inline Levels {
class LevelBuilder;
}

namespace Kestrane::Match3::Runtime::inline Grid {

class GridSystem;

/// Shows and hides the board as one, and keeps the field busy until it stands shown. On a board where chips do not
/// simply fall down, it also sends a wave along the gravity lines whenever the player has paused.
class GridAnimator final : public BaseBehaviour,
                           public virtual IFieldDestabilizer,
                           public virtual IInjectable,
                           public virtual IDisposable,
                           public virtual IInitable {
public:
    using AnimationTypeDelegate = Action<SimpleAnimationType>;

    static void Describe(Type<GridAnimator>& type);

    Event<SimpleAnimationType> AnimationStarting;
    Event<SimpleAnimationType> AnimationFinished;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    bool IsStable() const override { return !_isAnimating && !_isGridHidden; }
    std::string GetDebugStateDescription() const override { return {}; }

    // A view that joins during an animation plays it at once, and is not waited for.
    void Register(Ref<IGridAnimatee> animatee);
    void Register(Vector2Int gridPos, Ref<IGridAnimatee> animatee);
    bool Unregister(Ref<IGridAnimatee> animatee);
    bool Unregister(Vector2Int gridPos, Ref<IGridAnimatee> animatee);

    /// Ends when the board's own animator has reached its hidden state.
    Routine InitGrid();
    void PlayAnimation(SimpleAnimationType animationType);
    void StopAnimation();
    /// The views are playing; this rises a frame after `PlayAnimation`.
    bool IsAnimating() const { return _isAnimating; }
    /// The board's own animator is playing.
    bool IsGridAnimationPlaying() const;
    SimpleAnimationType CurrentAnimation() const { return _currentAnimation; }

private:
    using Animatees = std::vector<Ref<IGridAnimatee>>;

    void OnEnable() override;
    Routine SetUp();
    Routine Animate(SimpleAnimationType animationType);
    static bool Enlist(Animatees& animatees, const Ref<IGridAnimatee>& animatee);
    Animatees AllAnimatees() const;
    void SetFlag(bool& flag, bool value);
    void ReleaseControlsMode();

    void StartGravityWave();
    Routine PlayGravityWave();
    void RequestGravityWave();
    Routine RepeatGravityWave();

    std::shared_ptr<GameControlsMode> _controlsMode;
    std::string _initTriggerName;
    std::string _hiddenStateName;
    float _gravityAnimationDelay = 10;
    float _gravityAnimationDelta = 0.05F;
    std::shared_ptr<FieldStabilizationOrder> _stabilizationOrder;

    Ref<GridSystem> _gridSystem;
    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    Ref<GameControlsSystem> _gameControlsSystem;
    Ref<LevelBuilder> _levelBuilder;
    Ref<GravitySystem> _gravitySystem;

    Animatees _animatees;
    OrderedMap<Vector2Int, Animatees> _positionFixedAnimatees;
    bool _isAnimating = false;
    bool _isGridHidden = false;
    SimpleAnimationType _currentAnimation = SimpleAnimationType::Show;
    RoutineHandle _animation;
    std::shared_ptr<ActionDisposable> _modeDisposeHandle;
    Ref<SimpleAnimator> _simpleAnimator;

    /// The cells of each step; none on a board that needs no hint.
    std::vector<std::vector<Ref<CellComponent>>> _gravityWaveSteps;
    bool _playedInitialAnimation = false;
    RoutineHandle _gravityWave;
    RoutineHandle _gravityWaveRepeat;
};

}
