/*
 * Listens to the AnimatedSymbolsCreator on its own object and turns state changes into the base
 * class's stabilized and destabilized calls. Only InProgress counts as unstable, so Hidden and
 * Idle both settle the popup.
 */
#include "Core/TextSymbols/AnimatedSymbolsCreatorPopupDestabilizer.h"

namespace Kestrane::Core::Runtime::inline TextSymbols {

KESTRANE_TYPE(AnimatedSymbolsCreatorPopupDestabilizer, PopupDestabilizer);

bool AnimatedSymbolsCreatorPopupDestabilizer::IsStable() const {
    // Without a creator there is nothing to wait for, so the answer is stable.
    return !_symbolsCreator || _symbolsCreator->GetState() != AnimatedSymbolsCreator::AnimationState::InProgress;
}

void AnimatedSymbolsCreatorPopupDestabilizer::Awake() {
    _symbolsCreator = GetComponent<AnimatedSymbolsCreator>();
}

void AnimatedSymbolsCreatorPopupDestabilizer::OnEnable() {
    PopupDestabilizer::OnEnable();
    _symbolsCreator->StateChanged += {this, &AnimatedSymbolsCreatorPopupDestabilizer::OnStateChanged};
}

void AnimatedSymbolsCreatorPopupDestabilizer::OnDisable() {
    PopupDestabilizer::OnDisable();
    // The creator may already be gone by now.
    if (_symbolsCreator) {
        _symbolsCreator->StateChanged -= {this, &AnimatedSymbolsCreatorPopupDestabilizer::OnStateChanged};
    }
}

void AnimatedSymbolsCreatorPopupDestabilizer::OnStateChanged() {
    if (IsStable()) {
        HandleStabilized();
    } else {
        HandleDestabilized();
    }
}

}
