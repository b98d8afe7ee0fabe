#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimation;
}

namespace Kestrane::Game::Runtime::inline Advertisement {

/// The screen that covers the game while an interstitial runs.
class InterstitialProgressManager final : public BaseBehaviour {
public:
    static void Describe(Type<InterstitialProgressManager>& type);

    Routine Show();
    /// Takes the screen away again.
    Routine AdvanceProgress();

private:
    Ref<SimpleAnimation> _screen;
};

}
