/*
 * Changes how targets look in step with a flight. The colour tweeners only say how a colour is
 * applied and leave its choice to their base, whereas the alpha and scale tweeners evaluate their
 * own curve at the flight's ratio. MovementSequenceAlphaSetter stands apart: it ignores progress
 * and sets one value when a flight starts.
 */
#include "Core/Movement/MovementSequenceTweeners.h"

#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"

namespace Kestrane::Core::Runtime::inline Movement {

KESTRANE_TYPE(MovementSequenceGraphicColorTweener, MovementSequenceColorTweener<Graphic>);

// Stores one colour per target in the order of Targets(). OnEnable pairs them by index, so that
// list must not shrink or be reordered afterwards.
void MovementSequenceGraphicColorTweener::Awake() {
    for (const Ref<Graphic>& target : Targets()) {
        _initialColors.push_back(target->GetColor());
    }
}

// Gives the targets back their first colours, so an object that is enabled again does not keep the
// tint of its last flight.
void MovementSequenceGraphicColorTweener::OnEnable() {
    MovementSequenceColorTweener::OnEnable();
    for (std::size_t index = 0; index < _initialColors.size(); ++index) {
        Targets()[index]->SetColor(_initialColors[index]);
    }
}

void MovementSequenceGraphicColorTweener::ApplyColor(Graphic& target, Color color) {
    target.SetColor(color);
}

KESTRANE_TYPE(MovementSequenceMaterialColorTweener, MovementSequenceColorTweener<Renderer>);

void MovementSequenceMaterialColorTweener::ApplyColor(Renderer& target, Color color) {
    target.OwnMaterial().SetColor(color);
}

KESTRANE_TYPE(MovementSequenceCanvasGroupAlphaTweener);

void MovementSequenceCanvasGroupAlphaTweener::Describe(Type<MovementSequenceCanvasGroupAlphaTweener>& type) {
    type.Is<MovementSequenceVisualization<CanvasGroup>>().Field("_curve",
                                                                &MovementSequenceCanvasGroupAlphaTweener::_curve);
}

void MovementSequenceCanvasGroupAlphaTweener::UpdateVisualization(MovementSequence& /*sequence*/, float ratio) {
    for (const Ref<CanvasGroup>& target : Targets()) {
        // A curve may overshoot, and the clamp keeps the alpha valid: 1.2 becomes 1 and -0.1
        // becomes 0.
        target->SetAlpha(Math::Clamp01(_curve.Evaluate(ratio)));
    }
}

KESTRANE_TYPE(MovementSequenceScaler);

void MovementSequenceScaler::Describe(Type<MovementSequenceScaler>& type) {
    type.Is<MovementSequenceVisualization<Transform>>()
        .Field("_startLocalScale", &MovementSequenceScaler::_startLocalScale)
        .Field("_finishLocalScale", &MovementSequenceScaler::_finishLocalScale)
        .Field("_curve", &MovementSequenceScaler::_curve);
}

void MovementSequenceScaler::UpdateVisualization(MovementSequence& /*sequence*/, float ratio) {
    for (const Ref<Transform>& target : Targets()) {
        // The curve multiplies the blended scale and does not bend the ratio. From 1 to 3, half
        // way gives 2, and a curve value of 1.5 there makes it 3. To arrive at exactly
        // _finishLocalScale, the curve has to end at 1.
        target->SetLocalScale(Math::Lerp(_startLocalScale, _finishLocalScale, ratio) * _curve.Evaluate(ratio));
    }
}

KESTRANE_TYPE(MovementSequenceAlphaSetter);

void MovementSequenceAlphaSetter::Describe(Type<MovementSequenceAlphaSetter>& type) {
    type.Is<BaseBehaviour>().Field("_alpha", &MovementSequenceAlphaSetter::_alpha);
}

// Both components are looked up once on this same object, and OnEnable relies on the sequence
// found here.
void MovementSequenceAlphaSetter::Awake() {
    _movementSequence = GetComponent<MovementSequence>();
    _image = GetComponent<Image>();
}

void MovementSequenceAlphaSetter::OnEnable() {
    // Started is raised at the end of MovementSequence::Move, so the alpha is set after the first
    // mover has begun.
    _movementSequence->Started += {this, &MovementSequenceAlphaSetter::OnStarted};
}

void MovementSequenceAlphaSetter::OnDisable() {
    // The sequence may be destroyed before this is disabled.
    if (_movementSequence) {
        _movementSequence->Started -= {this, &MovementSequenceAlphaSetter::OnStarted};
    }
}

void MovementSequenceAlphaSetter::OnStarted(MovementSequence& /*sequence*/) {
    // Replaces only the alpha and keeps the image's current colour.
    _image->SetColor(_image->GetColor().WithAlpha(_alpha));
}

}
