#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

/// Starts its object's player, if there is one, whenever it is enabled.
class PlayAnimationOnEnable final : public BaseBehaviour {
public:
    static void Describe(Type<PlayAnimationOnEnable>& type);

private:
    void OnEnable() override;

    SimpleAnimationType _defaultAnimationType = SimpleAnimationType::Show;
};

/// Follows a finished `Show` of its object's player with `Idle`, once or for ever.
class PlayIdleAfterShowAnimation final : public BaseBehaviour {
public:
    static void Describe(Type<PlayIdleAfterShowAnimation>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationFinished(ISimpleAnimationPlayer& player, SimpleAnimationType type);

    bool _looped = false;
    Ref<ISimpleAnimationPlayer> _animation;
    bool _isStartingIdle = false;
};

/// Switches objects and components on or off when a play of one kind finishes, once for each enabling.
class ActivitySetterBySimpleAnimationFinished final : public BaseBehaviour {
public:
    static void Describe(Type<ActivitySetterBySimpleAnimationFinished>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationFinished(ISimpleAnimationPlayer& player, SimpleAnimationType type);
    void StopListening();

    Ref<ISimpleAnimationPlayer> _simpleAnimationComponent;
    SimpleAnimationType _animationType = SimpleAnimationType::Show;
    bool _setIsActive = false;
    std::vector<Ref<GameObject>> _targetObjects;
    std::vector<Ref<Component>> _targetBehaviours;
};

}
