/*
 * Chains sounds through the player's Stopped event: Play subscribes PlayNext and starts a first
 * source, and each Stopped then asks the provider for another. The chain ends when the provider
 * gives none, when Stop unsubscribes, or when the player's source is no longer _currentSource.
 */
#include "Core/Audio/AudioSourceProviderController.h"

namespace Kestrane::Core::Runtime::inline Audio {

KESTRANE_TYPE(AudioSourceProviderController);

void AudioSourceProviderController::Describe(Type<AudioSourceProviderController>& type) {
    type.Is<BaseBehaviour>()
        .Requires<AudioSystemPlayer>()
        .Field("_provider", &AudioSourceProviderController::_provider)
        .Method("SetProvider", &AudioSourceProviderController::SetProvider)
        .Method("Play", &AudioSourceProviderController::Play)
        .Method("PlayNext", &AudioSourceProviderController::PlayNext)
        .Method("Stop", &AudioSourceProviderController::Stop);
}

void AudioSourceProviderController::Play() {
    if (const Ref<AudioSource> source = IsValid() ? _provider->GetAudioSource() : nullptr) {
        // Unsubscribing first keeps PlayNext from being added twice, and from answering the
        // Stopped that Player().Play may raise for the sound it replaces.
        Player().Stopped -= {this, &AudioSourceProviderController::PlayNext};
        _currentSource = source;
        Player().Play(source);
        Player().Stopped += {this, &AudioSourceProviderController::PlayNext};
    }
}

void AudioSourceProviderController::PlayNext() {
    // Two sources that are both gone, or were never set, count as the same.
    if (IsValid() && Player().GetAudioSource().Get() == _currentSource.Get()) {
        _currentSource = _provider->GetAudioSource();
        Player().Play(_currentSource);
    }
}

void AudioSourceProviderController::Stop() {
    if (IsValid() && Player().IsPlaying()) {
        Player().Stopped -= {this, &AudioSourceProviderController::PlayNext};
        Player().Stop();
    }
}

void AudioSourceProviderController::OnEnable() {
    // The player turns down Play while it is disabled, so it is enabled before a source is asked
    // for.
    Player().SetEnabled(true);
    if (Player().PlaysOnEnable()) {
        Play();
    }
}

void AudioSourceProviderController::OnDisable() {
    Stop();
    Player().SetEnabled(false);
}

}
