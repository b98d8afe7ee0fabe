/*
 * Copies a configured source's settings to a source of its own, plays that through the audio
 * system, and runs the configured source's effects on it. Each sound is followed by the Watch
 * routine, which updates the effects every frame and notices when the sound ends. Natural ends,
 * forced stops and deactivation all meet in EndWatch, which raises Stopped once for each watched
 * sound. Handlers of Stopped and stop callbacks may call Play again from inside these methods, so
 * state is settled before they are called.
 */
#include "Core/Audio/AudioSystemPlayer.h"

#include "Core/Invocation/DeferredInvocation.h"

namespace Kestrane::Core::Runtime::inline Audio {

KESTRANE_TYPE(AudioSystemPlayer);

void AudioSystemPlayer::Describe(Type<AudioSystemPlayer>& type) {
    using Self = AudioSystemPlayer;
    type.Is<BaseBehaviour, IInjectable, IDisposable>()
        .Field("_source", &Self::_source)
        .Field("_playOnEnable", &Self::_playOnEnable)
        .Field("_destroyOnStop", &Self::_destroyOnStop)
        .Method("Play", static_cast<void (Self::*)()>(&Self::Play))
        .Method("Play", static_cast<void (Self::*)(Ref<AudioSource>)>(&Self::Play))
        .Method("PlayAfter", static_cast<void (Self::*)(float)>(&Self::Play))
        .Method("Stop", static_cast<void (Self::*)()>(&Self::Stop));
}

void AudioSystemPlayer::Play(Ref<AudioSource> source) {
    if (IsPlaying()) {
        if (source != _source) {
            // The callback enters Play again from the top once the old sound has stopped, so until
            // then the old source stays in _source.
            Stop({this, [this, source] { Play(source); }});
        }
        return;
    }
    if (!source || !IsEnabled() || !GetGameObject()->IsActiveInHierarchy()) {
        return;
    }

    _source = source;
    EnablePlayingSource();
    _playingSource->CopySettingsFrom(*source);
    _system->Play(_playingSource);
    _playingEffects = source->GetComponents<BaseAudioEffect>();
    for (const Ref<BaseAudioEffect>& effect : _playingEffects) {
        effect->PerformStart(*_playingSource);
    }

    // The end of the last sound may dispose this player, or have it play something else.
    EndWatch(Ending::Natural);
    if (!_isWatching && GetGameObject()->IsActiveInHierarchy()) {
        // Set before the routine starts, because EndWatch does nothing without it and the routine
        // may get there at once.
        _isWatching = true;
        const RoutineHandle watch = StartRoutine(Watch());
        // If no handle comes back, one that a nested Play has stored in the meantime is kept.
        _watch = watch ? watch : _watch;
    }
}

void AudioSystemPlayer::Play(Ref<AudioSource> source, float delay) {
    if (GetGameObject()->IsActiveInHierarchy()) {
        _delayedQueue.push_back(source);
        CallLater(delay, {this, &AudioSystemPlayer::PlayDelayed});
    }
}

void AudioSystemPlayer::Stop(const Action<>& stoppedCallback) {
    if (!IsPlaying()) {
        return;
    }
    const Action<> stop(this, [this, stoppedCallback] {
        _system->Stop(_playingSource);
        // A forced ending never disposes the object, even with _destroyOnStop, as the callback
        // below may start the next sound on it.
        EndWatch(Ending::Forced);
        stoppedCallback();
    });
    // The effects are given the handle, through which they can hold the stop back. The same action
    // is kept in _pendingStop so that Watch can run it if the configured source disappears
    // meanwhile.
    DeferredInvocation(stop).StartAndRelease([&](const InvocationHandle& handle) {
        for (const Ref<BaseAudioEffect>& effect : _playingEffects) {
            if (effect) {
                effect->PerformStop(*_playingSource, handle);
                _pendingStop = stop;
            }
        }
    });
}

void AudioSystemPlayer::InjectDependencies(DependencyContainer& container) {
    _system = container.Resolve<AudioSystem>();
    _instantiator = container.Resolve<Instantiator>();
}

void AudioSystemPlayer::Dispose() {
    // The system is unset if disposal comes before injection. A playing source that was never
    // created is fine, since AudioSystem::Stop ignores null.
    if (_system) {
        _system->Stop(_playingSource);
    }
}

void AudioSystemPlayer::OnAfterDeserialize() {
    if (_source) {
        // The configured source only supplies settings and effects; it must not start sounding by
        // itself beside the player's own source.
        _source->SetPlayOnAwake(false);
    }
}

void AudioSystemPlayer::Awake() {
    EnablePlayingSource();
}

void AudioSystemPlayer::OnEnable() {
    EnablePlayingSource();
    if (_playOnEnable) {
        Play();
    }
}

void AudioSystemPlayer::OnDisable() {
    // Disabling only this component leaves the queue as it is; a delayed play that comes due
    // before it is enabled again is taken from the queue and turned down by Play.
    if (!GetGameObject()->IsActiveInHierarchy()) {
        _delayedQueue.clear();
    }
    EndWatch(Ending::Forced);
    if (_playingSource) {
        _playingSource->SetEnabled(false);
    }
}

void AudioSystemPlayer::EnablePlayingSource() {
    if (!_playingSource) {
        _playingSource = GetGameObject()->AddComponent<AudioSource>();
    }
    _playingSource->SetPlayOnAwake(false);
    _playingSource->SetEnabled(true);
}

void AudioSystemPlayer::PlayDelayed() {
    // Each timer serves the front of the queue, not its own source: if A is asked for with 2
    // seconds and then B with 1, A plays after 1 second and B is asked for after 2.
    if (!_delayedQueue.empty()) {
        const Ref<AudioSource> source = _delayedQueue.front();
        _delayedQueue.pop_front();
        Play(source);
    }
}

Routine AudioSystemPlayer::Watch() {
    while (IsPlaying()) {
        // A copy, because an effect that lets a stop through may thereby start the next sound.
        const Ref<AudioSource> watched = _source;
        // Iterates over a copy because an effect may start the next sound, which replaces
        // _playingEffects. The check on each pass then keeps the old sound's remaining effects off
        // the new one.
        for (const Ref<BaseAudioEffect>& effect : std::vector(_playingEffects)) {
            if (effect && IsPlaying() && _source == watched) {
                effect->PerformUpdate(*_playingSource);
            }
        }
        // The source's scene may have been unloaded, and the effects that a stop waits for with it.
        if (_pendingStop && _source == watched && !watched) {
            // Emptied before the call, since the action ends this watch and its callback may
            // already start another sound.
            std::exchange(_pendingStop, nullptr)();
        }
        co_await NextFrame();
    }
    EndWatch(Ending::Natural);
}

void AudioSystemPlayer::EndWatch(Ending ending) {
    _pendingStop = nullptr;
    // Cleared before Stopped is raised, so that a handler can call Play: the EndWatch nested in it
    // returns here, and a new watch begins.
    if (!std::exchange(_isWatching, false)) {
        return;
    }
    // Must come before Stopped is raised; afterwards _watch may already belong to the sound that a
    // handler started.
    _watch.Stop();
    Stopped.Raise();
    if (ending == Ending::Natural && _destroyOnStop) {
        _instantiator->DisposeGameObject(GetGameObject());
    }
}

}
