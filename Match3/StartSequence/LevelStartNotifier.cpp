/*
 * Turns two lower-level signals into level milestones: the end of the grid's Show animation and
 * the first successful move. Each handler sets its flag before raising its event, so a listener
 * that queries the notifier sees the new state.
 */
#include "Match3/StartSequence/LevelStartNotifier.h"

#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Moves/MovesSystem.h"

namespace Kestrane::Match3::Runtime::inline StartSequence {

KESTRANE_TYPE(LevelStartNotifier, BaseBehaviour, IInjectable, IInitable, IDisposable);

void LevelStartNotifier::InjectDependencies(DependencyContainer& container) {
    _movesSystem = container.Resolve<MovesSystem>();
    _gridAnimator = container.Resolve<GridAnimator>();
}

void LevelStartNotifier::Init() {
    _isLevelStarted = false;
    _movesSystem->MoveSucceed += {this, &LevelStartNotifier::OnMoveSucceed};
    _gridAnimator->AnimationFinished += {this, &LevelStartNotifier::OnGridAnimationFinished};
}

void LevelStartNotifier::Dispose() {
    // After the first move this handler is already detached.
    _movesSystem->MoveSucceed -= {this, &LevelStartNotifier::OnMoveSucceed};
    _gridAnimator->AnimationFinished -= {this, &LevelStartNotifier::OnGridAnimationFinished};
}

void LevelStartNotifier::OnGridAnimationFinished(SimpleAnimationType animation) {
    // Other grid animations don't count.
    if (animation == SimpleAnimationType::Show) {
        _isReadyToBeStarted = true;
        LevelReadyToBeStarted.Raise();
    }
}

void LevelStartNotifier::OnMoveSucceed() {
    _isLevelStarted = true;
    // Detaching here keeps later moves from raising LevelStarted again.
    _movesSystem->MoveSucceed -= {this, &LevelStartNotifier::OnMoveSucceed};
    LevelStarted.Raise();
}

}
