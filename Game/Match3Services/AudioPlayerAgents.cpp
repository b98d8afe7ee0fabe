/*
 * Connects scene objects to the audio players. One component lends its track provider to a shared
 * controller for as long as it is enabled; the other passes a sound on to a player set in the
 * scene. The controller is injected and used unchecked on enabling, so injection has to come
 * first.
 */
#include "Game/Match3Services/AudioPlayerAgents.h"

#include "Core/Audio/AudioSourceProvider.h"
#include "Core/Audio/AudioSourceProviderController.h"
#include "Core/Audio/AudioSystemPlayer.h"
#include "Engine/Audio/AudioSource.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

KESTRANE_TYPE(SceneBackgroundPlayerAgent);
KESTRANE_TYPE(AnimationAudioSystemPlayerProvider);

void SceneBackgroundPlayerAgent::Describe(Type<SceneBackgroundPlayerAgent>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_provider", &SceneBackgroundPlayerAgent::_provider);
}

void SceneBackgroundPlayerAgent::InjectDependencies(DependencyContainer& container) {
    _controller = container.Resolve<AudioSourceProviderController>(ControllerId);
}

void SceneBackgroundPlayerAgent::OnEnable() {
    // The provider goes in before PlayNext, so that the next track is asked for with this scene's
    // provider in place.
    _controller->SetProvider(_provider);
    _controller->PlayNext();
}

void SceneBackgroundPlayerAgent::OnDisable() {
    // The controller may be empty here, unlike in OnEnable.
    if (_controller) {
        _controller->SetProvider(nullptr);
    }
}

void AnimationAudioSystemPlayerProvider::Describe(Type<AnimationAudioSystemPlayerProvider>& type) {
    type.Is<BaseBehaviour>()
        .Field("_decorationsAudioSystemPlayer", &AnimationAudioSystemPlayerProvider::_decorationsAudioSystemPlayer)
        .Method("PlayAudioClip", &AnimationAudioSystemPlayerProvider::PlayAudioClip);
}

void AnimationAudioSystemPlayerProvider::PlayAudioClip(Ref<AudioSource> source) const {
    _decorationsAudioSystemPlayer->Play(source);
}

}
