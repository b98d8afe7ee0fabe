#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimation;
}

namespace Kestrane::Core::Runtime::inline LoadingScreens {

/// Covers the switch between two scenes.
class LoadingScreen : public BaseBehaviour {
public:
    static void Describe(Type<LoadingScreen>& type);

    virtual Routine Show() = 0;
    virtual Routine Hide() = 0;
};

/// A screen that comes and goes with an animation.
class LoadingScreenCommon final : public LoadingScreen {
public:
    enum class State { Hidden, ShowProcess, Shown, HideProcess };

    static void Describe(Type<LoadingScreenCommon>& type);

    Routine Show() override;
    Routine Hide() override;

private:
    Ref<SimpleAnimation> _animation;
    State _currentState = State::Hidden;
};

}
