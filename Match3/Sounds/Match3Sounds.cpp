/*
 * Drives the level's audio players from level events. Enabling starts the default music and hooks
 * into the completion, failure and moves systems; disabling removes the same handlers. Failing,
 * failure and success lead to one shared stop, and a refill of moves starts music and ambience
 * again, so a level that was failing can go on with sound.
 */
#include "Match3/Sounds/Match3Sounds.h"

#include "Core/Audio/AudioSystemPlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/LevelCompletion/LevelFailureSystem.h"
#include "Match3/Requirements/LimitationsSystem.h"
#include "Match3/Requirements/MovesRequirement.h"

namespace Kestrane::Match3::Runtime::inline Sounds {

KESTRANE_TYPE(Match3Sounds);

void Match3Sounds::Describe(Type<Match3Sounds>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_musicAudioSystemPlayer", &Match3Sounds::_musicAudioSystemPlayer)
        .Field("_ambientAudioSystemPlayer", &Match3Sounds::_ambientAudioSystemPlayer)
        .Field("_soundsAudioSystemPlayer", &Match3Sounds::_soundsAudioSystemPlayer)
        .Field("_defaultMusicAudioSource", &Match3Sounds::_defaultMusicAudioSource)
        .Method("Play", &Match3Sounds::Play)
        .Method("PlayMusic", &Match3Sounds::PlayMusic);
}

void Match3Sounds::InjectDependencies(DependencyContainer& container) {
    _levelFailureSystem = container.Resolve<LevelFailureSystem>();
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
    _limitationsSystem = container.Resolve<LimitationsSystem>();
}

void Match3Sounds::Play(Ref<AudioSource> source) {
    if (source) {
        _soundsAudioSystemPlayer->Play(source);
    }
}

void Match3Sounds::PlayMusic(Ref<AudioSource> source) {
    if (source) {
        _musicAudioSystemPlayer->Play(source);
    }
}

void Match3Sounds::OnEnable() {
    _levelCompletionSystem->AddLevelFailingEventHandler({this, &Match3Sounds::OnLevelFailing}, 1);
    // Without a default source this leaves the music player as it is.
    PlayMusic(_defaultMusicAudioSource);
    _levelFailureSystem->LevelSucceeded += {this, &Match3Sounds::StopMusicAndAmbience};
    _levelFailureSystem->LevelFailed += {this, &Match3Sounds::StopMusicAndAmbience};
    // A level without a moves limitation gives null, and then the refill handler is not attached.
    _movesRequirement = _limitationsSystem->FindLimitation<MovesRequirement::Instance>();
    if (_movesRequirement) {
        _movesRequirement->Changed += {this, &Match3Sounds::OnMovesChanged};
    }
}

void Match3Sounds::OnDisable() {
    _levelCompletionSystem->RemoveLevelFailingEventHandler({this, &Match3Sounds::OnLevelFailing});
    _levelFailureSystem->LevelSucceeded -= {this, &Match3Sounds::StopMusicAndAmbience};
    _levelFailureSystem->LevelFailed -= {this, &Match3Sounds::StopMusicAndAmbience};
    if (_movesRequirement) {
        _movesRequirement->Changed -= {this, &Match3Sounds::OnMovesChanged};
    }
}

// Silences the level while it is still failing; LevelFailed may later call the same stop again.
void Match3Sounds::OnLevelFailing(const InvocationHandle& /*handle*/) {
    StopMusicAndAmbience();
}

void Match3Sounds::OnMovesChanged(Requirement::ModificationType modification) {
    // Other changes to the moves are ignored, so the music isn't restarted on each of them.
    if (modification == Requirement::ModificationType::Refilled) {
        // Called without a source, unlike in PlayMusic, so no new one is chosen here.
        _musicAudioSystemPlayer->Play();
        _ambientAudioSystemPlayer->Play();
    }
}

void Match3Sounds::StopMusicAndAmbience() {
    _musicAudioSystemPlayer->Stop();
    _ambientAudioSystemPlayer->Stop();
}

}
