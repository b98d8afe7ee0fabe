/*
 * Waits in a routine for the longest clip that plays only once, looks again, and disposes the
 * object when none is left. Start launches the first wait and OnEnable launches one on each later
 * enabling.
 */
#include "Core/Behaviours/AnimationStopDestroyer.h"

#include "Engine/Animation/ClipPlayer.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

namespace {

float LongestFiniteClip(const std::vector<Ref<ClipPlayer>>& players) {
    float seconds = 0;
    for (const Ref<ClipPlayer>& player : players) {
        // Players are collected once, so one may have been destroyed during a wait. Looping clips
        // never end and would keep the object forever.
        if (player && player->IsPlaying() && player->Clip() && !player->Clip()->IsLooping()) {
            seconds = std::max(seconds, player->Clip()->Length());
        }
    }
    return seconds;
}

}

KESTRANE_TYPE(AnimationStopDestroyer, SelfDisposingBehaviour);

void AnimationStopDestroyer::OnEnable() {
    // The first time, the clips have yet to begin.
    if (_isStarted) {
        StartRoutine(WaitForClips());
    }
}

void AnimationStopDestroyer::Start() {
    _isStarted = true;
    StartRoutine(WaitForClips());
}

Routine AnimationStopDestroyer::WaitForClips() {
    const std::vector<Ref<ClipPlayer>> players = GetComponentsInChildren<ClipPlayer>();
    float seconds = LongestFiniteClip(players);
    // With nothing to wait for, the loop below is skipped and the object is disposed right after
    // the error is logged.
    if (Math::Approximately(seconds, 0)) {
        Log::Error(
            "There are no suitable animation in hierarchy of " + Name() +
                ", AnimationStopDestroyer is useless. Check you have at least one non-looped auto-starting animation.",
            this);
    }
    while (!Math::Approximately(seconds, 0)) {
        co_await WaitForSeconds(seconds);
        // A clip may have begun during the wait: after 3 seconds for the longest one, a 2-second
        // clip still playing adds another 2.
        seconds = LongestFiniteClip(players);
    }
    DisposeOwnObject();
}

}
