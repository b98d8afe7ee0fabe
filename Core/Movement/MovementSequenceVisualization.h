/*
 * Layers the reactions to a flight. The base class owns the subscription and passes on two calls,
 * one to prepare for a flight and one with its ratio; the first template adds the list of targets,
 * and the two below it settle what a ratio means, either a colour on a gradient or a threshold to
 * pass. A concrete class fills in the last step for a single target.
 */
#pragma once

#include "Core/Movement/MovementSequence.h"
#include "Engine/Animation/Gradient.h"

namespace Kestrane::Core::Runtime::inline Movement {

/// Follows the flights of the nearest sequence on or above its object.
class BaseMovementSequenceVisualization : public BaseBehaviour {
public:
    static void Describe(Type<BaseMovementSequenceVisualization>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Runs at the start of a flight, before the update with ratio 0, so state left by the previous
    // flight is cleared here.
    virtual void InitializeVisualization(MovementSequence& /*sequence*/) {}
    virtual void UpdateVisualization(MovementSequence& sequence, float ratio) = 0;

private:
    void OnStarted(MovementSequence& sequence);

    Ref<MovementSequence> _sequence;
};

/// Changes how its targets look during a flight.
template <class TTarget>
class MovementSequenceVisualization : public BaseMovementSequenceVisualization {
public:
    static void Describe(Type<MovementSequenceVisualization>& type) {
        type.template Is<BaseMovementSequenceVisualization>().Field("_targets",
                                                                    &MovementSequenceVisualization::_targets);
    }

    const std::vector<Ref<TTarget>>& Targets() const { return _targets; }

private:
    std::vector<Ref<TTarget>> _targets;
};

/// Tints its targets along a gradient.
template <class TTarget>
class MovementSequenceColorTweener : public MovementSequenceVisualization<TTarget> {
public:
    static void Describe(Type<MovementSequenceColorTweener>& type) {
        type.template Is<MovementSequenceVisualization<TTarget>>().Field("_gradient",
                                                                         &MovementSequenceColorTweener::_gradient);
    }

protected:
    virtual void ApplyColor(TTarget& target, Color color) = 0;

    void UpdateVisualization(MovementSequence& /*sequence*/, float ratio) override {
        // The base class depends on TTarget, so its members are found only through this.
        for (const Ref<TTarget>& target : this->Targets()) {
            ApplyColor(*target, _gradient.Evaluate(ratio));
        }
    }

private:
    Gradient _gradient;
};

/// Does something to each target once in a flight, when that has got far enough.
template <class TTarget>
class MovementSequenceCompletionRatioLauncher : public MovementSequenceVisualization<TTarget> {
public:
    static void Describe(Type<MovementSequenceCompletionRatioLauncher>& type) {
        type.template Is<MovementSequenceVisualization<TTarget>>().Field(
            "_playTime", &MovementSequenceCompletionRatioLauncher::_playTime);
    }

protected:
    virtual void Launch(TTarget& target) = 0;

    void InitializeVisualization(MovementSequence& /*sequence*/) override { _hasLaunched = false; }

    void UpdateVisualization(MovementSequence& /*sequence*/, float ratio) override {
        // The ratio is tested first, so the flag is set no earlier than the launch. With a play
        // time of 0.5, ratios of 0.3, 0.6 and 0.9 launch at 0.6 alone: 0.3 falls short, and at 0.9
        // the exchange returns true.
        if (ratio >= _playTime && !std::exchange(_hasLaunched, true)) {
            for (const Ref<TTarget>& target : this->Targets()) {
                Launch(*target);
            }
        }
    }

private:
    // With the default of 1, a flight stopped before its end launches nothing.
    float _playTime = 1;
    bool _hasLaunched = false;
};

}
