#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Audio {
class AudioSourceProvider;
class AudioSourceProviderController;
class AudioSystemPlayer;
}
namespace Kestrane::Engine {
class AudioSource;
}

namespace Kestrane::Game::Runtime::inline Match3Services {

/// Gives the background music player this scene's tracks while it is enabled.
class SceneBackgroundPlayerAgent final : public BaseBehaviour, public virtual IInjectable {
public:
    static constexpr const char* ControllerId = "BackgroundMusicPlayer";

    static void Describe(Type<SceneBackgroundPlayerAgent>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<AudioSourceProvider> _provider;
    Ref<AudioSourceProviderController> _controller;
};

/// Plays a sound that an animation event names through the decorations' player.
class AnimationAudioSystemPlayerProvider final : public BaseBehaviour {
public:
    static void Describe(Type<AnimationAudioSystemPlayerProvider>& type);

    void PlayAudioClip(Ref<AudioSource> source) const;

private:
    Ref<AudioSystemPlayer> _decorationsAudioSystemPlayer;
};

}
