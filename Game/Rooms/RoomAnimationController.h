#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class AnimationClip;
class Animator;
}

namespace Kestrane::Game::Runtime::inline Rooms {

/// Holds the room's animator, whose graph every part of the room plays when it is repaired.
class RoomAnimationController final : public BaseBehaviour {
public:
    static void Describe(Type<RoomAnimationController>& type);

    Ref<Animator> GetRoomAnimator() const { return _roomAnimator; }

private:
    Ref<Animator> _roomAnimator;
    // Kept for the room's authors; the game plays the graph's states by name.
    std::shared_ptr<AnimationClip> _animClipAppear;
    std::shared_ptr<AnimationClip> _animClipHide;
};

/// Marks a part of a room.
class RoomEnvironmentGoal final : public BaseBehaviour {};

}
