/*
 * Declares three components that each tie one shared variable to a widget on their own object: a
 * slider, a scaled number as text and a whole number as text. Each holds an asset and the manager
 * beside the variable itself, listens through OnVariableChanging, and keeps a single tween for the
 * running change. The two text presenters also have a Show step, which writes one value, whether
 * final or partway through a count.
 */
#pragma once

#include "Core/Core.h"
#include "Core/DataVariables/DataVariable.h"
#include "Engine/Tweens/Tween.h"

namespace Kestrane::Core::Runtime::inline DataVariables {
// Forward declarations are enough here, because the classes below hold these types only through
// Ref and shared_ptr.
class DataVariableAssetFloat;
class DataVariableAssetInt;
class DataVariablesManager;
}
namespace Kestrane::Engine {
class Slider;
class Text;
}

namespace Kestrane::Game::Runtime::inline Widgets {

/// Moves the slider on its object to a shared number as that changes.
class SliderVariablePresenter final : public BaseBehaviour,
                                      public virtual IInjectable,
                                      public virtual IInitable,
                                      public virtual IDisposable {
public:
    static void Describe(Type<SliderVariablePresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    /// Stops listening, and stops a running change.
    void Dispose() override;

private:
    // The new value comes first and the current one second, so a change runs from the second
    // argument to the first.
    void OnVariableChanging(float newValue, float currentValue);

    std::shared_ptr<DataVariableAssetFloat> _sliderVariableAsset;
    float _changeTime = 0.3F;
    Ref<DataVariablesManager> _dataVariablesManager;
    std::shared_ptr<DataVariable<float>> _sliderVariable;
    Ref<Slider> _slider;
    // Kept as a member so that a change still running can be reached and stopped later.
    Tween _tween;
};

/// Writes a shared number, scaled and formatted, on the text of its object, counting to each new value.
class FloatVariablePresenter final : public BaseBehaviour,
                                     public virtual IInjectable,
                                     public virtual IInitable,
                                     public virtual IDisposable {
public:
    static void Describe(Type<FloatVariablePresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void OnVariableChanging(float newValue, float currentValue);
    void Show(float value) const;

    std::shared_ptr<DataVariableAssetFloat> _floatVariableAsset;
    // The default is the bare placeholder, so the number stands with no text around it.
    std::string _format = "{0}";
    // Scales only what is shown: with 100, a value of 0.25 reads as 25, while 1 leaves it as it
    // is.
    float _valueMultiplier = 1;
    float _changeTime = 0.3F;
    Ref<DataVariablesManager> _dataVariablesManager;
    std::shared_ptr<DataVariable<float>> _floatVariable;
    Ref<Text> _text;
    Tween _tween;
};

/// Writes a shared whole number, formatted, on the text of its object, counting to each new value.
class IntVariablePresenter final : public BaseBehaviour,
                                   public virtual IInjectable,
                                   public virtual IInitable,
                                   public virtual IDisposable {
public:
    static void Describe(Type<IntVariablePresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void OnVariableChanging(int newValue, int currentValue);
    // Takes a float though the variable is whole, because counting from 3 to 4 passes through
    // values such as 3.5.
    void Show(float value) const;

    std::shared_ptr<DataVariableAssetInt> _intVariableAsset;
    std::string _format = "{0}";
    float _changeTime = 0.3F;
    Ref<DataVariablesManager> _dataVariablesManager;
    std::shared_ptr<DataVariable<int>> _intVariable;
    Ref<Text> _text;
    Tween _tween;
};

}
