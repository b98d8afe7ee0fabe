#pragma once

#include "Core/Serialized/SerializedReference.h"
#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

enum class SimpleAnimationType { Show, Hide, Idle };

/// Shows, hides and idles a view, whatever it is animated by.
class ISimpleAnimationPlayer {
public:
    virtual ~ISimpleAnimationPlayer() = default;

    virtual bool IsPlaying() const = 0;
    /// The kind of the last play begun.
    virtual SimpleAnimationType PlayingAnimationType() const = 0;
    /// The object that carries the player.
    virtual Ref<GameObject> PlayerObject() const = 0;

    /// False when it is refused.
    virtual bool Play(SimpleAnimationType type) = 0;
    virtual void Stop() = 0;
    /// Brings the running play to its end early.
    virtual void Skip() = 0;

    Event<SimpleAnimationType> AnimationStarted;
    /// The progress, from 0 to 1.
    Event<SimpleAnimationType, float> AnimationUpdated;
    /// A play no longer runs, for whatever reason. It comes before `AnimationFinished`.
    Event<SimpleAnimationType> AnimationStopped;
    Event<ISimpleAnimationPlayer&, SimpleAnimationType> AnimationFinished;
};

using SimpleAnimationPlayerReference = SerializedReference<ISimpleAnimationPlayer>;

}
