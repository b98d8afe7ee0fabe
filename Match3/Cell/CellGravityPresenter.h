#pragma once

#include "Core/Core.h"
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Match3/Directions/Direction.h"

namespace Kestrane::Engine {
class SpriteRenderer;
}

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimation;
}

namespace Kestrane::Match3::Runtime::inline Cell {

class CellPresenter;

/// Flashes a cell's gravity arrow and nudges its chip that way.
class CellGravityPresenter final : public BaseBehaviour {
public:
    static void Describe(Type<CellGravityPresenter>& type);

    void PlayAnimation();

private:
    void Awake() override;
    void OnAnimationStopped(SimpleAnimationType animationType);
    /// Null for a diagonal, which chips have no animation for.
    const std::string* FindTrigger(Direction gravity) const;

    Ref<CellPresenter> _cellPresenter;
    std::string _chipGravityDownTriggerName = "OnGravityDown";
    std::string _chipGravityRightTriggerName = "OnGravityRight";
    std::string _chipGravityUpTriggerName = "OnGravityUp";
    std::string _chipGravityLeftTriggerName = "OnGravityLeft";

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SimpleAnimation> _animation;
};

}
