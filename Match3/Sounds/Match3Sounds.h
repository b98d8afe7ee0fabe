/*
 * Offers playback of single sounds and music to callers and handles the level's own events
 * privately. The players and the default source are registered as fields in Describe, while the
 * systems come from injection, which has to precede OnEnable because that method uses them at
 * once.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Core::Runtime::inline Audio {
class AudioSystemPlayer;
}

namespace Kestrane::Engine {
class AudioSource;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
class LevelFailureSystem;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class LimitationsSystem;
}

namespace Kestrane::Match3::Runtime::inline Sounds {

/// A level's music, ambience and one-off sounds. The music stops when the level ends and returns with new moves.
class Match3Sounds final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<Match3Sounds>& type);

    void InjectDependencies(DependencyContainer& container) override;

    // Both ignore a missing source.
    void Play(Ref<AudioSource> source);
    void PlayMusic(Ref<AudioSource> source);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelFailing(const InvocationHandle& handle);
    void OnMovesChanged(Requirement::ModificationType modification);
    // Leaves the player for one-off sounds alone.
    void StopMusicAndAmbience();

    Ref<AudioSystemPlayer> _musicAudioSystemPlayer;
    Ref<AudioSystemPlayer> _ambientAudioSystemPlayer;
    Ref<AudioSystemPlayer> _soundsAudioSystemPlayer;
    Ref<AudioSource> _defaultMusicAudioSource;

    Ref<LevelFailureSystem> _levelFailureSystem;
    Ref<LevelCompletionSystem> _levelCompletionSystem;
    Ref<LimitationsSystem> _limitationsSystem;
    // Looked up in OnEnable and kept, so that OnDisable detaches from the same instance; null if
    // the level has no moves limitation.
    Ref<Requirement::Instance> _movesRequirement;
};

}
