#pragma once

#include "Core/Audio/AudioEffects.h"
#include "Core/Audio/AudioSystem.h"

#include <deque>

namespace Kestrane::Core::Runtime::inline Audio {

/// Plays configured sources, one at a time and with their effects, through a source of its own that the audio system
/// knows of.
class AudioSystemPlayer final : public BaseBehaviour, public virtual IInjectable, public virtual IDisposable {
public:
    static void Describe(Type<AudioSystemPlayer>& type);

    /// The configured source, or the one last played.
    Ref<AudioSource> GetAudioSource() const { return _source; }
    void SetAudioSource(Ref<AudioSource> source) { _source = source; }
    bool PlaysOnEnable() const { return _playOnEnable; }
    /// Disposes its object when a sound ends by itself.
    bool DestroyOnStop() const { return _destroyOnStop; }
    void SetDestroyOnStop(bool destroy) { _destroyOnStop = destroy; }
    bool IsPlaying() const { return _playingSource && _playingSource->IsPlaying(); }
    bool IsLooped() const { return IsPlaying() && _playingSource->IsLooping(); }

    /// The source that is already playing is left alone; another is stopped first, after any fade.
    void Play(Ref<AudioSource> source);
    void Play() { Play(_source); }
    /// Delayed plays are served in the order they were asked for, whatever their delays.
    void Play(Ref<AudioSource> source, float delay);
    void Play(float delay) { Play(_source, delay); }
    /// Lets the effects finish first. If nothing plays, the callback is not called.
    void Stop(const Action<>& stoppedCallback);
    void Stop() { Stop(nullptr); }

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;
    void OnAfterDeserialize() override;

    Event<> Stopped;

private:
    enum class Ending { Natural, Forced };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Adds it on first need.
    void EnablePlayingSource();
    void PlayDelayed();
    Routine Watch();
    void EndWatch(Ending ending);

    Ref<AudioSource> _source;
    bool _playOnEnable = false;
    bool _destroyOnStop = false;

    Ref<AudioSystem> _system;
    Ref<Instantiator> _instantiator;
    Ref<AudioSource> _playingSource;
    std::vector<Ref<BaseAudioEffect>> _playingEffects;
    std::deque<Ref<AudioSource>> _delayedQueue;
    /// The stop that the effects are holding up.
    Action<> _pendingStop;
    RoutineHandle _watch;
    /// A sound has begun and `Stopped` has not been raised for it. Deactivation ends the routine before it is.
    bool _isWatching = false;
};

}
