/*
 * Holds one character with its place in the line and passes showing and hiding on to the
 * controllers on its object. Awake collects those controllers, so before it runs the durations are
 * 0 and Show does nothing. Initialize has to supply the position values before a controller that
 * reads them is shown.
 */
#include "Core/TextSymbols/AnimatedSymbol.h"

#include "Core/TextSymbols/AnimatedSymbolControllers.h"
#include "Engine/Strings/Utf8.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Core::Runtime::inline TextSymbols {

KESTRANE_TYPE(AnimatedSymbol);

void AnimatedSymbol::Describe(Type<AnimatedSymbol>& type) {
    type.Is<BaseBehaviour>().Field("_richTextComponent", &AnimatedSymbol::_richTextComponent);
}

float AnimatedSymbol::ShowDuration() const {
    // Controllers run side by side, so the longest decides: 0.3 and 0.5 give 0.5, and no
    // controllers give 0.
    float longest = 0;
    for (const Ref<AnimatedSymbolController>& controller : _controllers) {
        longest = std::max(longest, controller->ShowDuration());
    }
    return longest;
}

float AnimatedSymbol::HideDuration() const {
    float longest = 0;
    for (const Ref<AnimatedSymbolController>& controller : _controllers) {
        longest = std::max(longest, controller->HideDuration());
    }
    return longest;
}

void AnimatedSymbol::Costruct(char32_t symbol) {
    _symbol = symbol;
    _richTextComponent->SetText(Utf8::Encode(symbol));
}

void AnimatedSymbol::Initialize(float absoluteValue, float relativeValue) {
    _absoluteValue = absoluteValue;
    _relativeValue = relativeValue;
}

void AnimatedSymbol::Show() {
    for (const Ref<AnimatedSymbolController>& controller : _controllers) {
        controller->Show();
    }
}

void AnimatedSymbol::Hide() {
    for (const Ref<AnimatedSymbolController>& controller : _controllers) {
        controller->Hide();
    }
}

void AnimatedSymbol::Awake() {
    // Collected once, so a controller added later is neither played nor counted.
    _controllers = GetComponents<AnimatedSymbolController>();
}

}
