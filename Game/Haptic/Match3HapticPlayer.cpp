/*
 * Turns drag-chain and match events into haptics, with one cooldown shared by all of them.
 * Enabling subscribes and disabling unsubscribes; in between, each event goes through Play, which
 * drops it unless the ready flag is set and clears the flag when it plays. Update counts the
 * cooldown down and sets the flag again.
 */
#include "Game/Haptic/Match3HapticPlayer.h"

#include "Match3/BoardInput/DragChainInput.h"

namespace Kestrane::Game::Runtime::inline Haptic {

KESTRANE_TYPE(Match3HapticPlayer);

void Match3HapticPlayer::Describe(Type<Match3HapticPlayer>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("chainVibration", &Match3HapticPlayer::_chainVibration)
        .Field("popVibration", &Match3HapticPlayer::_popVibration)
        .Field("hapticCooldown", &Match3HapticPlayer::_hapticCooldown)
        .Field("hapticIsReady", &Match3HapticPlayer::_hapticIsReady)
        .Field("timeLeft", &Match3HapticPlayer::_timeLeft)
        .Method("PlayChainVibration", &Match3HapticPlayer::PlayChainVibration)
        .Method("PlayPopVibration", &Match3HapticPlayer::PlayPopVibration);
}

void Match3HapticPlayer::InjectDependencies(DependencyContainer& container) {
    _hapticSystem = container.Resolve<HapticSystem>();
    _matchSystem = container.Resolve<MatchSystem>();
}

void Match3HapticPlayer::OnEnable() {
    // Selecting, unselecting and finishing a chain all give the same haptic. OnDisable must build
    // an equal action and remove each of these, or the static events would keep calling a disabled
    // player.
    const Action<> chain(this, &Match3HapticPlayer::PlayChainVibration);
    DragChainInput::OnChipSelected() += chain;
    DragChainInput::OnChipUnselected() += chain;
    DragChainInput::OnChainFinished() += chain;
    _matchSystem->OnSimpleChipImpact += {this, &Match3HapticPlayer::OnSimpleChipImpact};
    _matchSystem->OnBombImpact += {this, &Match3HapticPlayer::OnBombImpact};
    _matchSystem->OnPlusImpact += {this, &Match3HapticPlayer::OnPlusImpact};
}

void Match3HapticPlayer::OnDisable() {
    const Action<> chain(this, &Match3HapticPlayer::PlayChainVibration);
    DragChainInput::OnChipSelected() -= chain;
    DragChainInput::OnChipUnselected() -= chain;
    DragChainInput::OnChainFinished() -= chain;
    // The match system may be gone by the time of disabling; the drag events need no instance.
    if (_matchSystem) {
        _matchSystem->OnSimpleChipImpact -= {this, &Match3HapticPlayer::OnSimpleChipImpact};
        _matchSystem->OnBombImpact -= {this, &Match3HapticPlayer::OnBombImpact};
        _matchSystem->OnPlusImpact -= {this, &Match3HapticPlayer::OnPlusImpact};
    }
}

void Match3HapticPlayer::Update() {
    if (_hapticIsReady) {
        return;
    }
    // With a cooldown of 0.25 and frames of 0.1 s, the time left goes 0.15, 0.05, -0.05, and the
    // fourth frame after a haptic makes the player ready again.
    if (_timeLeft > 0) {
        _timeLeft -= FrameTime::DeltaTime();
    } else {
        _hapticIsReady = true;
        // Refilled here for the next round, so Play has only to clear the flag.
        _timeLeft = _hapticCooldown;
    }
}

void Match3HapticPlayer::Play(std::string_view logLine, const std::shared_ptr<HapticType>& hapticType) {
    if (!_hapticIsReady) {
        return;
    }
    Log::Info(logLine, this);
    _hapticSystem->CallHaptic(hapticType);
    _hapticIsReady = false;
}

}
