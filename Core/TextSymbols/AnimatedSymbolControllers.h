/*
 * Declares what a component needs to show and hide a symbol, with one form driven by clips and one
 * by curves. AnimatedSymbol collects these components, forwards Show and Hide to them and reports
 * their longest durations. AnimatedSymbolsCreator spaces the symbols and times its waits by those
 * durations, so they should match what Show and Hide really take.
 */
#pragma once

#include "Core/TextSymbols/AnimatedSymbol.h"
#include "Engine/Animation/ClipPlayer.h"

namespace Kestrane::Core::Runtime::inline TextSymbols {

/// Brings its object's symbol in and out.
class AnimatedSymbolController : public BaseBehaviour {
public:
    static void Describe(Type<AnimatedSymbolController>& type);

    // In seconds, and callable before Show, since the spacing of the symbols is worked out from it
    // first.
    virtual float ShowDuration() const = 0;
    virtual float HideDuration() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    // An override must call this, or Symbol() stays unset.
    void Awake() override;
    Ref<AnimatedSymbol> Symbol() const { return _symbol; }

private:
    Ref<AnimatedSymbol> _symbol;
};

/// By clips; the idle one follows the showing one.
class AnimatedSymbolAnimationController final : public AnimatedSymbolController {
public:
    static void Describe(Type<AnimatedSymbolAnimationController>& type);

    // A missing clip counts as 0. The idle clip is left out, as the symbol has already arrived
    // when it plays.
    float ShowDuration() const override { return _showAnimation ? _showAnimation->Length() : 0; }
    float HideDuration() const override { return _hideAnimation ? _hideAnimation->Length() : 0; }
    void Show() override;
    void Hide() override;

private:
    void Awake() override;

    Ref<ClipPlayer> _animation;
    std::shared_ptr<AnimationClip> _showAnimation;
    std::shared_ptr<AnimationClip> _idleAnimation;
    std::shared_ptr<AnimationClip> _hideAnimation;
};

/// By gliding to a place and a turn that depend on where in the line the symbol stands.
class AnimatedSymbolCurveController final : public AnimatedSymbolController {
public:
    struct Curve3 {
        static void Describe(Type<Curve3>& type);

        Vector3 Evaluate(float at) const { return {x.Evaluate(at), y.Evaluate(at), z.Evaluate(at)}; }

        AnimationCurve x;
        AnimationCurve y;
        AnimationCurve z;
    };

    struct TransformData {
        static void Describe(Type<TransformData>& type);

        // When false, Begin starts no glide and the symbol stays where it is.
        bool isActive = false;
        /// Over the symbol's `AbsoluteValue`.
        Curve3 position;
        // Angles in degrees, which Glide converts to radians.
        Curve3 rotation;
        /// Over the share of the duration.
        AnimationCurve positioningProcess;
        AnimationCurve rotatingProcess;
        // In seconds; 0 puts the symbol on its target without any steps between.
        float duration = 0;
    };

    static void Describe(Type<AnimatedSymbolCurveController>& type);

    float ShowDuration() const override { return _showData.duration; }
    float HideDuration() const override { return _hideData.duration; }
    void Show() override { Begin(_showData); }
    void Hide() override { Begin(_hideData); }

private:
    void Begin(const TransformData& data);
    Routine Glide(TransformData data);

    TransformData _showData;
    TransformData _hideData;
    RoutineHandle _routine;
};

}
