/*
 * Switches a game object on or off to answer the grid's show and hide animations, and keeps at
 * most one position registered with the grid animator.
 */
#include "Match3/Grid/CellContentAnimatee.h"

#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Match3/Grid/GridAnimator.h"

namespace Kestrane::Match3::Runtime::inline Grid {

KESTRANE_TYPE(CellContentAnimatee);

void CellContentAnimatee::Describe(Type<CellContentAnimatee>& type) {
    type.Is<BaseGridAnimatee, IInjectable>();
}

void CellContentAnimatee::InjectDependencies(DependencyContainer& container) {
    _gridAnimator = container.Resolve<GridAnimator>();
}

void CellContentAnimatee::PlayGridAnimation(SimpleAnimationType animationType, const Action<>& startCallback,
                                            const Action<>& finishCallback) {
    if (animationType == SimpleAnimationType::Show) {
        GetGameObject()->SetActive(true);
    } else if (animationType == SimpleAnimationType::Hide) {
        GetGameObject()->SetActive(false);
    }
    // Both callbacks run at once, start before finish, so a count of running animations goes up by
    // one and straight back down.
    startCallback();
    finishCallback();
}

void CellContentAnimatee::RegisterToGridAnimator(Vector2Int gridPosition) {
    UnregisterFromGridAnimator();
    _gridAnimator->Register(gridPosition, this);
    _registeredGridPosition = gridPosition;
}

void CellContentAnimatee::UnregisterFromGridAnimator() {
    // The position is cleared before the call, so a second call does nothing.
    if (const auto position = std::exchange(_registeredGridPosition, std::nullopt); position && _gridAnimator) {
        _gridAnimator->Unregister(*position, this);
    }
}

}
