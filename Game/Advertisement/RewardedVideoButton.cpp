/*
 * Drives one button's animation and its interactable state together. `Show` makes it pressable,
 * while a press or `Hide` makes it inert until the next `Show`; the click subscription lasts from
 * enable to disable.
 */
#include "Game/Advertisement/RewardedVideoButton.h"

#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Engine/Interface/Button.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

KESTRANE_TYPE(RewardedVideoButton);

void RewardedVideoButton::Describe(Type<RewardedVideoButton>& type) {
    type.Is<BaseBehaviour>()
        .Method("Show", &RewardedVideoButton::Show)
        .Method("Hide", &RewardedVideoButton::Hide)
        .Method("DisableButton", &RewardedVideoButton::DisableButton);
}

Ref<ISimpleAnimationPlayer> RewardedVideoButton::AnimationPlayer() const {
    return GetComponent<ISimpleAnimationPlayer>();
}

Ref<Button> RewardedVideoButton::GetButton() const {
    return GetComponent<Button>();
}

void RewardedVideoButton::Show() {
    GetGameObject()->SetActive(true);
    AnimationPlayer()->Play(SimpleAnimationType::Show);
    // Undoes the switch-off left by an earlier press or `Hide`.
    GetButton()->SetInteractable(true);
}

void RewardedVideoButton::Hide() {
    const Ref<ISimpleAnimationPlayer> player = AnimationPlayer();
    // A second `Hide` while the first still plays must not restart the animation. Any other case
    // plays it, even midway through the show animation.
    if (!(player->IsPlaying() && player->PlayingAnimationType() == SimpleAnimationType::Hide)) {
        player->Play(SimpleAnimationType::Hide);
    }
    DisableButton();
}

void RewardedVideoButton::DisableButton() {
    GetButton()->SetInteractable(false);
}

void RewardedVideoButton::OnEnable() {
    GetButton()->Clicked += {this, &RewardedVideoButton::DisableButton};
}

void RewardedVideoButton::OnDisable() {
    // The lookup can come back empty here, and then there is nothing to unsubscribe from.
    if (const Ref<Button> button = GetButton()) {
        button->Clicked -= {this, &RewardedVideoButton::DisableButton};
    }
}

}
