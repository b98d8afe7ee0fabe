/*
 * Ties a popup's stability to the group motion on the same object. The animator's events report
 * the changes through the base's handlers, while IsStable reads the animator's current state.
 */
#include "Core/Movement/GroupMotionAnimatorDestabiliser.h"

namespace Kestrane::Core::Runtime::inline Movement {

KESTRANE_TYPE(GroupMotionAnimatorDestabiliser, PopupDestabilizer);

bool GroupMotionAnimatorDestabiliser::IsStable() const {
    return !GetComponent<GroupMotionAnimator>()->IsPlaying();
}

void GroupMotionAnimatorDestabiliser::OnEnable() {
    PopupDestabilizer::OnEnable();
    const Ref<GroupMotionAnimator> animator = GetComponent<GroupMotionAnimator>();
    animator->MotionStarted += {this, &GroupMotionAnimatorDestabiliser::HandleDestabilized};
    animator->MotionFinished += {this, &GroupMotionAnimatorDestabiliser::HandleStabilized};
    // A motion cut short raises no MotionFinished, so without this the end of it would go
    // unreported.
    animator->MotionStopped += {this, &GroupMotionAnimatorDestabiliser::HandleStabilized};
}

void GroupMotionAnimatorDestabiliser::OnDisable() {
    PopupDestabilizer::OnDisable();
    // The animator may already be gone when this is disabled, unlike in OnEnable, which requires
    // it.
    if (const Ref<GroupMotionAnimator> animator = GetComponent<GroupMotionAnimator>()) {
        animator->MotionStarted -= {this, &GroupMotionAnimatorDestabiliser::HandleDestabilized};
        animator->MotionFinished -= {this, &GroupMotionAnimatorDestabiliser::HandleStabilized};
        animator->MotionStopped -= {this, &GroupMotionAnimatorDestabiliser::HandleStabilized};
    }
}

}
