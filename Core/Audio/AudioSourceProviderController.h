#pragma once

#include "Core/Audio/AudioSourceProvider.h"
#include "Core/Audio/AudioSystemPlayer.h"

namespace Kestrane::Core::Runtime::inline Audio {

/// Plays a provider's sources one after another on its object's player. It acts only while it is enabled and has one.
class AudioSourceProviderController final : public BaseBehaviour {
public:
    static void Describe(Type<AudioSourceProviderController>& type);

    Ref<AudioSourceProvider> Provider() const { return _provider; }
    void SetProvider(Ref<AudioSourceProvider> provider) { _provider = provider; }

    /// Plays a source, and the next whenever one ends.
    void Play();
    /// Does nothing if somebody else has taken the player over.
    void PlayNext();
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsValid() const { return IsEnabled() && _provider; }
    AudioSystemPlayer& Player() const { return *GetComponent<AudioSystemPlayer>(); }

    Ref<AudioSourceProvider> _provider;
    Ref<AudioSource> _currentSource;
};

}
