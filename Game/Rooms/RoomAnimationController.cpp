/*
 * Registers the animator and clips of a room; RoomLogicController passes that animator to the
 * room, which copies its graph onto the parts.
 */
#include "Game/Rooms/RoomAnimationController.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(RoomAnimationController);

void RoomAnimationController::Describe(Type<RoomAnimationController>& type) {
    type.Is<BaseBehaviour>()
        .Field("_roomAnimator", &RoomAnimationController::_roomAnimator)
        .Field("animClipAppear", &RoomAnimationController::_animClipAppear)
        .Field("animClipHide", &RoomAnimationController::_animClipHide);
}

// With no fields to register, the marker only names its base.
KESTRANE_TYPE(RoomEnvironmentGoal, BaseBehaviour);

}
