#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/Base/LatestRun.h"
#include "Core/Containers/KeyValueList.h"
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Engine/Animation/ClipPlayer.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

/// Plays one clip for each kind on its object's clip player, which it adds if there is none.
class SimpleAnimation final : public BaseBehaviour, public ISimpleAnimationPlayer {
public:
    using AnimationClipsMap = KeyValueList<SimpleAnimationType, std::shared_ptr<AnimationClip>>;

    static void Describe(Type<SimpleAnimation>& type);

    /// Still false while `AnimationStarted` is raised.
    bool IsPlaying() const override { return _routine.IsRunning(); }
    SimpleAnimationType PlayingAnimationType() const override { return _playingAnimationType; }
    Ref<GameObject> PlayerObject() const override { return GetGameObject(); }

    /// Refused on an inactive object, and for an entry without a clip. A kind without an entry throws.
    bool Play(SimpleAnimationType type) override;
    /// The clip itself plays on.
    void Stop() override;
    void Skip() override { _skip = true; }

    /// Plays, and lasts until that play has stopped.
    Routine GetPlayEnumerator(SimpleAnimationType type);
    float GetAnimationDuration(SimpleAnimationType type) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    ClipPlayer& Player();
    Routine Follow(SimpleAnimationType type, std::shared_ptr<AnimationClip> clip, LatestRun::Ticket play);
    void Finish(SimpleAnimationType type);

    AnimationClipsMap _animationClips;

    Ref<ClipPlayer> _player;
    RoutineHandle _routine;
    SimpleAnimationType _playingAnimationType = SimpleAnimationType::Show;
    /// A play has been announced and not yet reported as stopped. Deactivation ends the routine before it is.
    bool _owesStop = false;
    LatestRun _plays;
    bool _skip = false;
};

}
