#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Engine {
class Text;
}

namespace Kestrane::Core::Runtime::inline TextSymbols {

class AnimatedSymbolController;

/// One character of an animated title, moved by the controllers on its object.
class AnimatedSymbol final : public BaseBehaviour {
public:
    static void Describe(Type<AnimatedSymbol>& type);

    char32_t Symbol() const { return _symbol; }
    /// Where the layout put it, horizontally.
    float AbsoluteValue() const { return _absoluteValue; }
    /// 0 for the text's first character, 1 for its last.
    float RelativeValue() const { return _relativeValue; }
    /// Those of its slowest controller.
    float ShowDuration() const;
    float HideDuration() const;

    void Costruct(char32_t symbol);
    void Initialize(float absoluteValue, float relativeValue);
    void Show();
    void Hide();

private:
    void Awake() override;

    Ref<Text> _richTextComponent;

    std::vector<Ref<AnimatedSymbolController>> _controllers;
    char32_t _symbol = 0;
    float _absoluteValue = 0;
    float _relativeValue = 0;
};

}
