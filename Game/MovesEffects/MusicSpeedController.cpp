/*
 * Raises the pitch of the audio source on the same object when few moves are left. OnEnable finds
 * the level's moves limitation and listens to it; each change either restores the default pitch or
 * starts the SpeedUp routine. _isSpeedingUp keeps a second routine from starting beside the first,
 * so each way of ending the routine has to clear it. The end of the level, won or lost, stops the
 * routine.
 */
#include "Game/MovesEffects/MusicSpeedController.h"

#include "Engine/Audio/AudioSource.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/Requirements/LimitationsSystem.h"
#include "Match3/Requirements/MovesRequirement.h"

#include <limits>

namespace Kestrane::Game::Runtime::inline MovesEffects {

KESTRANE_TYPE(MusicSpeedController);

void MusicSpeedController::Describe(Type<MusicSpeedController>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_movesThreshold", &MusicSpeedController::_movesThreshold)
        .Field("_transitDuration", &MusicSpeedController::_transitDuration)
        .Field("_curve", &MusicSpeedController::_curve)
        .Field("_defaultPitch", &MusicSpeedController::_defaultPitch)
        .Field("_thresholdPitch", &MusicSpeedController::_thresholdPitch);
}

void MusicSpeedController::InjectDependencies(DependencyContainer& container) {
    _limitationsSystem = container.Resolve<LimitationsSystem>();
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
}

void MusicSpeedController::OnEnable() {
    _audioSource = GetComponent<AudioSource>();
    _movesRequirement = _limitationsSystem->FindLimitation<MovesLimitationBase::Instance>();
    // A level without a moves limit gets no handlers at all, and OnDisable reads the empty member
    // as nothing to remove.
    if (!_movesRequirement) {
        return;
    }
    _movesRequirement->Changed += {this, &MusicSpeedController::OnMovesChanged};
    _levelCompletionSystem->AddLevelFailingEventHandler({this, &MusicSpeedController::OnLevelFailing}, 1);
    _levelCompletionSystem->AddLevelSucceedingEventHandler({this, &MusicSpeedController::OnLevelSucceeding}, 2);
}

void MusicSpeedController::OnDisable() {
    // Emptying the member means the handlers are removed once for each time they were added.
    if (const std::shared_ptr<Requirement::Instance> requirement = std::exchange(_movesRequirement, nullptr)) {
        requirement->Changed -= {this, &MusicSpeedController::OnMovesChanged};
        if (_levelCompletionSystem) {
            _levelCompletionSystem->RemoveLevelFailingEventHandler({this, &MusicSpeedController::OnLevelFailing});
            _levelCompletionSystem->RemoveLevelSucceedingEventHandler({this, &MusicSpeedController::OnLevelSucceeding});
        }
    }
    // The routine ends with the component; nothing would clear the marker after it.
    _isSpeedingUp = false;
}

void MusicSpeedController::OnMovesChanged(Requirement::ModificationType /*modification*/) {
    const auto& moves = static_cast<const MovesLimitationBase::Instance&>(*_movesRequirement);
    const int movesLeft = moves.RemainingMoves();
    // A number equal to the threshold already counts as low: with a threshold of 5, 6 moves
    // restore the default pitch and 5 may start the speed-up.
    if (movesLeft > _movesThreshold) {
        if (std::abs(_audioSource->Pitch() - _defaultPitch) > std::numeric_limits<float>::denorm_min()) {
            _audioSource->SetPitch(_defaultPitch);
        }
    } else if (!_isSpeedingUp && _audioSource->Pitch() < _thresholdPitch) {
        // Reached only below the threshold pitch, so once the speed-up is complete further moves
        // don't start it again.
        _speedUpRoutine = StartRoutine(SpeedUp());
    }
}

void MusicSpeedController::OnLevelFailing(const InvocationHandle& /*handle*/) {
    StopSpeedUp();
}

void MusicSpeedController::OnLevelSucceeding() {
    StopSpeedUp();
}

void MusicSpeedController::StopSpeedUp() {
    _speedUpRoutine.Stop();
    // A stopped routine never gets to its own last line, so the marker is cleared here. The pitch
    // stays where the routine left it.
    _isSpeedingUp = false;
}

Routine MusicSpeedController::SpeedUp() {
    _isSpeedingUp = true;
    float time = 0;
    // A duration of 0 skips the loop, and with it the division, and the pitch goes straight to its
    // final value.
    while (time < _transitDuration) {
        const float blend = Math::Clamp01(_curve.Evaluate(time / _transitDuration));
        _audioSource->SetPitch(_defaultPitch * Math::Lerp(_defaultPitch, _thresholdPitch, blend));
        co_await NextFrame();
        time += FrameTime::DeltaTime();
    }
    // Inside the loop time is still short of the duration, so the curve's end is never evaluated
    // there; this sets the exact final pitch, which OnMovesChanged compares against.
    _audioSource->SetPitch(_thresholdPitch);
    _isSpeedingUp = false;
}

}
