#pragma once

#include "Engine/Base/Object.h"

#include <string_view>

namespace Kestrane::Engine {

class Animator;

/// What an animator tells of one of its states.
struct AnimatorStateInfo {
    /// Takes the state's name, or "Layer.State".
    bool IsName(std::string_view name) const;

    /// `Animator::StringToHash` of the name, and of "Layer.State".
    int shortNameHash = 0;
    int fullPathHash = 0;
    /// 1 at the end of the clip, and rising on from there.
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
};

/// Code that a graph attaches to its states. All animators of the graph share it, so it keeps nothing of its own.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}
