/*
 * Colours each graphic by evaluating the authored gradient at the progress of the play, 0 at its
 * start and 1 at its finish; the base template decides when.
 */
#include "Core/SimpleAnimations/SimpleAnimationTweener.h"

#include "Engine/Interface/Graphic.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

KESTRANE_TYPE(SimpleAnimationColorTweener);

void SimpleAnimationColorTweener::Describe(Type<SimpleAnimationColorTweener>& type) {
    type.Is<SimpleAnimationTweener<Graphic>>().Field("_gradient", &SimpleAnimationColorTweener::_gradient);
}

void SimpleAnimationColorTweener::ApplyTweening(Graphic& target, float normalizedTime) {
    target.SetColor(_gradient.Evaluate(normalizedTime));
}

}
