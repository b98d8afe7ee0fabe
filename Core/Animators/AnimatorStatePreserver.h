#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Engine/Animation/Animator.h"

namespace Kestrane::Core::Runtime::inline Animators {

/// Carries the states and parameters of its object's animator across a deactivation.
class AnimatorStatePreserver final : public BaseBehaviour {
private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Animator> _animator;
    std::vector<AnimatorStateInfo> _stateInfoByLayer;
    std::vector<std::pair<AnimatorParameter, Variant>> _parameterValues;
};

}
