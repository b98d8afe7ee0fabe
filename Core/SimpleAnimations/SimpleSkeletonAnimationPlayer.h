/*
 * Declares a player with three authored animation names. Its state is one flag and one kind, which
 * Play, Stop, Update and OnComplete share.
 */
#pragma once

#include "Core/Core.h"
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

/// Plays one named animation for each kind on its object's skeleton graphic.
class SimpleSkeletonAnimationPlayer final : public BaseBehaviour,
                                            public ISimpleAnimationPlayer,
                                            public virtual IInitable {
public:
    static void Describe(Type<SimpleSkeletonAnimationPlayer>& type);

    bool IsPlaying() const override { return _isPlaying; }
    // Still gives the last kind after a stop, and Show before the first play.
    SimpleAnimationType PlayingAnimationType() const override { return _playingAnimationType; }
    Ref<GameObject> PlayerObject() const override { return GetGameObject(); }

    bool Play(SimpleAnimationType type) override;
    /// Raises `AnimationStopped` even when nothing plays.
    void Stop() override;
    // Skipping does nothing: a play runs on until it completes, is stopped or is replaced.
    void Skip() override {}

    void Init() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnComplete(TrackEntry& entry);

    std::string _showAnimation;
    std::string _idleAnimation;
    std::string _hideAnimation;

    // Set by Init. Play, OnEnable and a running Update use it without a test.
    Ref<SkeletonGraphic> _animation;
    SimpleAnimationType _playingAnimationType = SimpleAnimationType::Show;
    bool _isPlaying = false;
};

}
