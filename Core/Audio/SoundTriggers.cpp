/*
 * Turns events of the scene into sounds or configured calls. The click and collision triggers play
 * an AudioSystemPlayer directly, while the particle and popup ones raise call lists and leave it
 * to these what happens. The particle and popup components get what they listen to in
 * InjectDependencies, which therefore has to run before they are enabled.
 */
#include "Core/Audio/SoundTriggers.h"

#include "Core/Popups/Popup.h"
#include "Engine/Input/Collider2D.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Kestrane::Core::Runtime::inline Audio {

KESTRANE_TYPE(OnClickSoundPlayer);

void OnClickSoundPlayer::Describe(Type<OnClickSoundPlayer>& type) {
    type.Is<PointerHandler>().Field("_soundPlayer", &OnClickSoundPlayer::_soundPlayer);
}

void OnClickSoundPlayer::OnPointerRelease(const Pointer& pointer) {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // The position of the release decides, so a press that slides off the rectangle before it is
    // let go makes no sound.
    if (rect->GetRect().Contains(Canvas::ScreenToLocalPoint(*rect, pointer.position))) {
        _soundPlayer->Play();
    }
}

KESTRANE_TYPE(OnCollisionEnterSound);

void OnCollisionEnterSound::Describe(Type<OnCollisionEnterSound>& type) {
    type.Is<BaseBehaviour>().Field("_soundPlayer", &OnCollisionEnterSound::_soundPlayer);
}

void OnCollisionEnterSound::FixedUpdate() {
    // Compares this step's colliders with those of the step before: going from {A} to {A, B} plays
    // the sound for B, and staying at {A, B} is silent. On the first step the old list is empty,
    // so colliders already there count as entered.
    const auto before = std::exchange(_touching, Physics2D::OverlapPointAll(GetTransform()->Position()));
    const bool hasEntered = std::ranges::any_of(_touching, [&](const Ref<Collider2D>& collider) {
        // The object's own collider would otherwise count as one that it has entered.
        return collider->GetGameObject() != GetGameObject() && std::ranges::count(before, collider) == 0;
    });
    if (hasEntered) {
        _soundPlayer->Play();
    }
}

KESTRANE_TYPE(ParticleAudioEffect);

void ParticleAudioEffect::Describe(Type<ParticleAudioEffect>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_particleAnimationStart",
                                                &ParticleAudioEffect::_particleAnimationStart);
}

void ParticleAudioEffect::InjectDependencies(DependencyContainer& /*container*/) {
    _particleSystem = GetComponent<ParticleSystem>();
}

void ParticleAudioEffect::OnEnable() {
    // The delay is counted from each enabling, not just from the first.
    CallLater(_particleSystem->StartDelay(), {this, [this] { _particleAnimationStart.Raise(); }});
}

KESTRANE_TYPE(PopupSoundsController);

void PopupSoundsController::Describe(Type<PopupSoundsController>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_onShowing", &PopupSoundsController::_onShowing)
        .Field("_onClosing", &PopupSoundsController::_onClosing);
}

void PopupSoundsController::InjectDependencies(DependencyContainer& container) {
    _popup = container.Resolve<Popup>();
}

void PopupSoundsController::OnEnable() {
    _popup->Showing += {this, &PopupSoundsController::OnShowing};
    _popup->Hiding += {this, &PopupSoundsController::OnHiding};
}

void PopupSoundsController::OnDisable() {
    // The popup may be gone before this component is disabled, and then there is nothing to
    // unsubscribe from.
    if (_popup) {
        _popup->Showing -= {this, &PopupSoundsController::OnShowing};
        _popup->Hiding -= {this, &PopupSoundsController::OnHiding};
    }
}

}
