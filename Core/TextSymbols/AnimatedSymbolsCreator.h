#pragma once

#include "Core/Base/LatestRun.h"
#include "Core/Core.h"
#include "Core/TextSymbols/AnimatedSymbol.h"

namespace Kestrane::Core::Runtime::inline TextSymbols {

/// Splits its object's text into one object for each character, and reveals or removes them one after another.
class AnimatedSymbolsCreator final : public BaseBehaviour, public virtual IInjectable {
public:
    enum class AnimationState { Hidden, InProgress, Idle };

    static void Describe(Type<AnimatedSymbolsCreator>& type);

    AnimationState GetState() const { return _state; }
    bool IsShowImmediately() const { return _isShowImmediately; }
    /// Reveals all symbols in the same frame.
    void ShowImmediately(bool showImmediatley) { _isShowImmediately = showImmediatley; }

    // These do nothing unless it is hidden. The text must be plain.
    Routine Show();
    Routine Show(float duration);
    Routine Show(std::string text);
    Routine Show(float duration, std::string text);
    // These do nothing unless it is idle.
    Routine Hide();
    Routine Hide(float time);
    void ResetState();

    void InjectDependencies(DependencyContainer& container) override;

    Event<> StateChanged;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetState(AnimationState state);
    void CreateSymbols();
    Ref<AnimatedSymbol> CreateSymbol(char32_t character, int index);
    Routine PlaySymbols(bool show, float duration);
    void DestroySymbols();

    Ref<AnimatedSymbol> _symbolTemplate;
    bool _showAutomatically = false;
    float _showTime = 0;
    float _hideTime = 0;
    bool _skipWhitespaces = false;
    float _charactersDistanceScale = 1;

    Ref<Instantiator> _instantiator;
    std::vector<Ref<AnimatedSymbol>> _animatedSymbols;
    AnimationState _state = AnimationState::Hidden;
    std::string _text;
    /// A reveal or a removal under way gives up once it is no longer the latest.
    LatestRun _runs;
    bool _isShowImmediately = false;
};

}
