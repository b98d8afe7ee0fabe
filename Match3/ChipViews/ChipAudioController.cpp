/*
 * Plays the sound that the settings give for an animation event, and can let it finish after the
 * chip's view is gone. PlaySound is subscribed to the animator controller from Awake to OnDestroy.
 * LetSoundPlayOn detaches the player and has it disposed when it stops, and OnEnable calls that
 * disposal off if the view comes back first.
 */
#include "Match3/ChipViews/ChipAudioController.h"

#include "Core/Audio/AudioSystemPlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Match3/ChipViews/ChipAnimatorController.h"
#include "Match3/ChipViews/ChipAudioSettings.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipAudioController);

void ChipAudioController::Describe(Type<ChipAudioController>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_player", &ChipAudioController::_player)
        .Field("_settings", &ChipAudioController::_settings)
        .Method("PlaySound", &ChipAudioController::PlaySound);
}

void ChipAudioController::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void ChipAudioController::Awake() {
    GetComponent<ChipAnimatorController>()->AnimationEventHandlerOccurred += {this, &ChipAudioController::PlaySound};
}

void ChipAudioController::OnEnable() {
    // A set _disposePlayer means the player is due to be disposed. Emptying it keeps the player
    // and lets LetSoundPlayOn work again.
    if (_player && _disposePlayer) {
        _player->Stopped -= std::exchange(_disposePlayer, nullptr);
    }
}

void ChipAudioController::OnDestroy() {
    // The animator controller may already be gone while the object is torn down.
    if (const auto animator = GetComponent<ChipAnimatorController>()) {
        animator->AnimationEventHandlerOccurred -= {this, &ChipAudioController::PlaySound};
    }
}

void ChipAudioController::PlaySound(const std::string& eventName) {
    // An event without a source in the settings stays silent.
    if (const Ref<AudioSource> source = Required(_settings).GetAudioSource(eventName); source && _player) {
        _player->Play(source);
    }
}

void ChipAudioController::LetSoundPlayOn() {
    // A looped sound is left out because it wouldn't stop by itself, so the disposal would never
    // come. A second call finds _disposePlayer set and changes nothing.
    if (_disposePlayer || !_player || !_player->IsPlaying() || _player->IsLooped()) {
        return;
    }
    // Freed from its parent, the player isn't destroyed along with the view.
    _player->GetTransform()->SetParent(nullptr);
    // Captures the instantiator and the object by value and not `this`, as the controller may be
    // gone when the sound stops.
    _disposePlayer = [instantiator = _instantiator, object = _player->GetGameObject()] {
        if (instantiator) {
            instantiator->DisposeGameObject(object);
        }
    };
    _player->Stopped += _disposePlayer;
}

}
