/*
 * Gives the components that follow a flight their concrete targets: graphics, renderers, canvas
 * groups and transforms. Four of them inherit the subscription to the sequence and supply just
 * what to do with a ratio; for the two colour tweeners that shrinks to applying one colour to one
 * target, since the shared template evaluates the gradient. The alpha setter stands apart: it
 * derives from the plain behaviour, holds its own reference to the sequence and has a handler for
 * the start of a flight alone.
 */
#pragma once

#include "Core/Movement/MovementSequenceVisualization.h"

namespace Kestrane::Engine {
class CanvasGroup;
class Graphic;
class Image;
class Renderer;
}

namespace Kestrane::Core::Runtime::inline Movement {

/// The graphics get their first colours back whenever it is enabled.
class MovementSequenceGraphicColorTweener final : public MovementSequenceColorTweener<Graphic> {
private:
    void Awake() override;
    // The inherited version finds the sequence and subscribes to it, so this override has to run
    // it too, or no flight reaches the tweener.
    void OnEnable() override;
    void ApplyColor(Graphic& target, Color color) override;

    std::vector<Color> _initialColors;
};

class MovementSequenceMaterialColorTweener final : public MovementSequenceColorTweener<Renderer> {
private:
    void ApplyColor(Renderer& target, Color color) override;
};

class MovementSequenceCanvasGroupAlphaTweener final : public MovementSequenceVisualization<CanvasGroup> {
public:
    static void Describe(Type<MovementSequenceCanvasGroupAlphaTweener>& type);

private:
    void UpdateVisualization(MovementSequence& sequence, float ratio) override;

    AnimationCurve _curve = AnimationCurve::Constant(0, 1, 1);
};

/// Scales from one size to another, times a curve.
class MovementSequenceScaler final : public MovementSequenceVisualization<Transform> {
public:
    static void Describe(Type<MovementSequenceScaler>& type);

private:
    void UpdateVisualization(MovementSequence& sequence, float ratio) override;

    Vector3 _startLocalScale{1, 1, 1};
    Vector3 _finishLocalScale{1, 1, 1};
    AnimationCurve _curve = AnimationCurve::Constant(0, 1, 1);
};

/// Sets the opacity of its object's image whenever that object's flight starts.
class MovementSequenceAlphaSetter final : public BaseBehaviour {
public:
    static void Describe(Type<MovementSequenceAlphaSetter>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStarted(MovementSequence& sequence);

    float _alpha = 1;
    Ref<MovementSequence> _movementSequence;
    Ref<Image> _image;
};

}
