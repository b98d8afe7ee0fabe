#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class ISimpleAnimationPlayer;
}
namespace Kestrane::Engine {
class Button;
}

namespace Kestrane::Game::Runtime::inline Advertisement {

/// Offers a rewarded video. A press switches it off, so that a second cannot follow.
class RewardedVideoButton final : public BaseBehaviour {
public:
    static void Describe(Type<RewardedVideoButton>& type);

    Ref<ISimpleAnimationPlayer> AnimationPlayer() const;
    Ref<Button> GetButton() const;

    void Show();
    void Hide();
    void DisableButton();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
