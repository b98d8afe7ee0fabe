/*
 * Ties a popup's stability to an animation: it counts as stable exactly while the player on the
 * same object is not playing. Awake subscribes to the player's start and stop, whose handlers pass
 * them on to the base class, and OnDestroy unsubscribes.
 */
#include "Core/SimpleAnimations/SimpleAnimationPopupDestabilizer.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

KESTRANE_TYPE(SimpleAnimationPopupDestabilizer, PopupDestabilizer);

bool SimpleAnimationPopupDestabilizer::IsStable() const {
    return !GetComponent<ISimpleAnimationPlayer>()->IsPlaying();
}

void SimpleAnimationPopupDestabilizer::Awake() {
    const Ref<ISimpleAnimationPlayer> player = GetComponent<ISimpleAnimationPlayer>();
    player->AnimationStarted += {this, &SimpleAnimationPopupDestabilizer::OnStarted};
    player->AnimationStopped += {this, &SimpleAnimationPopupDestabilizer::OnStopped};
}

void SimpleAnimationPopupDestabilizer::OnDestroy() {
    // Lets teardown pass when the player can no longer be found. Awake makes no such test, so the
    // object needs a player by then.
    if (const Ref<ISimpleAnimationPlayer> player = GetComponent<ISimpleAnimationPlayer>()) {
        player->AnimationStarted -= {this, &SimpleAnimationPopupDestabilizer::OnStarted};
        player->AnimationStopped -= {this, &SimpleAnimationPopupDestabilizer::OnStopped};
    }
}

void SimpleAnimationPopupDestabilizer::OnStarted(SimpleAnimationType /*type*/) {
    HandleDestabilized();
}

void SimpleAnimationPopupDestabilizer::OnStopped(SimpleAnimationType /*type*/) {
    HandleStabilized();
}

}
