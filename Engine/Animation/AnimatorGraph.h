#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/StateBehaviour.h"

namespace Kestrane::Engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
};

/// The states that an animator goes through, each with its clip, and the parameters that move it between them.
class AnimatorGraph final : public Asset {
public:
    enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    struct Condition {
        std::size_t parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
    };

    struct Transition {
        std::vector<Condition> conditions;
        std::size_t target = 0;
        /// The share of the clip that must have been played.
        float exitTime = 0;
        /// Seconds of blending, or a share of the target's length.
        float fade = 0;
        bool isFadeNormalized = false;
        bool canReenter = true;
    };

    struct State {
        std::string name;
        AnimatorStateInfo info;
        std::shared_ptr<AnimationClip> clip;
        /// A parameter that sets the clip's position, from 0 to 1, in place of the clock.
        std::optional<std::size_t> timeParameter;
        /// Leaves what earlier states moved as it is.
        bool holds = false;
        /// In the order they are tried.
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    struct StateLayer {
        /// It starts in the first.
        std::vector<State> states;
    };

    static void Describe(Type<AnimatorGraph>& type);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters.list; }
    const std::vector<StateLayer>& Layers() const { return _layers.list; }

private:
    struct ParameterList {
        void Read(const ContentValue& content);

        std::vector<AnimatorParameter> list;
    };

    /// Conditions name parameters, so the layers are read with the graph that they belong to.
    struct LayerList {
        void Read(const ContentValue& content);

        const ParameterList* parameters = nullptr;
        std::vector<StateLayer> list;
    };

    ParameterList _parameters;
    LayerList _layers{&_parameters, {}};
};

}
