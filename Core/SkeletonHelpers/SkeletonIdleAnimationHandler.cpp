/*
 * Alternates a looped idle animation with additional ones on track 0. PlayIdle lets the idle run
 * for a random time or until its first loop completes, then PlayAdditional plays random additional
 * animations one after another until each has had a turn, and the idle begins again. Apart from a
 * forced start, each step waits for CanPlay, so a foreign animation on the track is not
 * interrupted. Disabling ends the cycle, and enabling starts it anew.
 */
#include "Core/SkeletonHelpers/SkeletonIdleAnimationHandler.h"

#include "Core/Coroutines/WaitForEvent.h"
#include "Engine/Randomness/Random.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

KESTRANE_TYPE(SkeletonIdleAnimationHandler);

void SkeletonIdleAnimationHandler::Describe(Type<SkeletonIdleAnimationHandler>& type) {
    using Self = SkeletonIdleAnimationHandler;
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_idle", &Self::_idle)
        .Field("_additional", &Self::_additional)
        .Field("_switchOnTime", &Self::_switchOnTime)
        .Field("_switchTime", &Self::_switchTime)
        .Method("PlayAnimation", &Self::PlayAnimation)
        .Method("StopAnimation", &Self::StopAnimation);
}

void SkeletonIdleAnimationHandler::SetAdditionalAnimations(std::vector<std::string> names) {
    _additional = std::move(names);
    // _additionalPlayed must be as long as _additional, because PickAdditional uses one index for
    // both. With an equal count the marks are kept.
    if (_additionalPlayed.size() != _additional.size()) {
        _additionalPlayed.assign(_additional.size(), false);
    }
}

// The track is free when it is empty or holds one of this component's own animations, told by
// name. Any other animation keeps the routines waiting.
bool SkeletonIdleAnimationHandler::CanPlay() const {
    if (!_animationStateComponent || !_animationStateComponent->IsValid()) {
        return false;
    }
    const std::shared_ptr<TrackEntry> entry = _animationStateComponent->GetState().Current(0);
    return !entry || entry->AnimationName() == _idle || std::ranges::count(_additional, entry->AnimationName()) > 0;
}

void SkeletonIdleAnimationHandler::PlayAnimation(bool randomInitialTime) {
    // Forced, so the idle replaces even a foreign animation at once, unlike the restart after a
    // full round, which waits for CanPlay.
    Restart(randomInitialTime, true);
}

// Ends the cycle but leaves the track alone: the animation on it plays on, and nothing follows it
// from here.
void SkeletonIdleAnimationHandler::StopAnimation() {
    StopAllRoutines();
    ForgetAdditional();
}

void SkeletonIdleAnimationHandler::InjectDependencies(DependencyContainer& /*container*/) {
    _additionalPlayed.assign(_additional.size(), false);
    _animationStateComponent = GetComponent<Skeleton>();
}

void SkeletonIdleAnimationHandler::OnAfterDeserialize() {
    // Said once for the content, not for every clone.
    if (!GetGameObject()->IsTemplate() && GetGameObject()->GetScene()->IsLoaded()) {
        return;
    }
    if (_additional.empty()) {
        Log::Warning("Missing additional animations!", this);
    }
    for (std::size_t index = 0; index < _additional.size(); ++index) {
        if (_additional[index].empty()) {
            Log::Warning(fmt::format("Missing additional animations at {}!", index), this);
        }
    }
}

void SkeletonIdleAnimationHandler::Start() {
    _isStarted = true;
    PlayAnimation(true);
}

void SkeletonIdleAnimationHandler::OnEnable() {
    // An enabling before Start plays nothing, since Start does so itself; later enablings start
    // the cycle again.
    if (_isStarted) {
        PlayAnimation(true);
    }
}

void SkeletonIdleAnimationHandler::OnDisable() {
    StopAnimation();
}

void SkeletonIdleAnimationHandler::Restart(bool randomInitialTime, bool forcePlay) {
    StopAnimation();
    _additionalPlayed.assign(_additional.size(), false);
    StartRoutine(PlayIdle(randomInitialTime, forcePlay));
}

Routine SkeletonIdleAnimationHandler::PlayIdle(bool randomInitialTime, bool forcePlay) {
    co_await WaitUntil([&] { return forcePlay || CanPlay(); });
    const std::shared_ptr<TrackEntry> entry = _animationStateComponent->GetState().SetAnimation(0, _idle, true);
    if (randomInitialTime) {
        // Objects that start together with the same idle need not move in step.
        entry->SetTrackTime(Random::Range(TrackEntry::AnimationStart(), entry->AnimationEnd()));
    }
    if (_switchOnTime) {
        const float seconds = _switchTime.GetRandomValue();
        co_await WaitForSeconds(seconds);
    } else {
        // Waits for the first Complete. After a random start this is less than a whole loop: from
        // 1.5 in an animation of 2 seconds, 0.5 is left.
        const auto firstLoop = WaitForEvent<TrackEntry&>::Create(entry, entry->Complete);
        co_await firstLoop;
    }
    StartRoutine(PlayAdditional());
}

Routine SkeletonIdleAnimationHandler::PlayAdditional() {
    co_await WaitUntil([this] { return CanPlay(); });
    // With three additional animations at least three are played before the idle returns, and more
    // when a pick repeats an earlier one. With none at all the idle starts over straight away.
    if (std::ranges::count(_additionalPlayed, false) == 0) {
        Restart(false, false);
    } else {
        _additionalEntry = _animationStateComponent->GetState().SetAnimation(0, PickAdditional(), false);
        _additionalEntry->Complete += {this, &SkeletonIdleAnimationHandler::OnAdditionalComplete};
    }
}

void SkeletonIdleAnimationHandler::OnAdditionalComplete(TrackEntry& /*entry*/) {
    // Must come first: the routine overwrites _additionalEntry, and the handler could then no
    // longer be removed from the old entry.
    ForgetAdditional();
    StartRoutine(PlayAdditional());
}

void SkeletonIdleAnimationHandler::ForgetAdditional() {
    if (const std::shared_ptr<TrackEntry> entry = std::exchange(_additionalEntry, nullptr)) {
        entry->Complete -= {this, &SkeletonIdleAnimationHandler::OnAdditionalComplete};
    }
}

// Needs a list that is not empty. PlayAdditional sees to this, since an empty one has no unplayed
// mark.
const std::string& SkeletonIdleAnimationHandler::PickAdditional() {
    const auto count = static_cast<int>(_additional.size());
    int index = Random::Range(0, count);
    // Avoids the same animation twice in a row by moving to a neighbour: of four, a repeated 1
    // becomes 2 and a repeated 3, the last index, becomes 2. A single animation may repeat.
    if (index == _prevAnimIdx && count > 1) {
        index += index == count - 1 ? -1 : 1;
    }
    _prevAnimIdx = index;
    _additionalPlayed[index] = true;
    return _additional[index];
}

}
