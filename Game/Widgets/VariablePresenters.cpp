/*
 * Shows shared data variables on a slider or as text, and animates each change. All three
 * presenters follow the same order: injection supplies the manager, Init subscribes and shows the
 * current value without animation, a change replaces the running tween, and Dispose unsubscribes
 * and cancels it. The variable is held from Init to Dispose so that the handler is removed from
 * the same object it was added to.
 */
#include "Game/Widgets/VariablePresenters.h"

#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Strings/Format.h"
#include "Engine/Text/Text.h"
#include "Engine/Tweens/Tweens.h"

namespace Kestrane::Game::Runtime::inline Widgets {

KESTRANE_TYPE(SliderVariablePresenter);
KESTRANE_TYPE(FloatVariablePresenter);
KESTRANE_TYPE(IntVariablePresenter);

void SliderVariablePresenter::Describe(Type<SliderVariablePresenter>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Requires<Slider>()
        .Field("_sliderVariableAsset", &SliderVariablePresenter::_sliderVariableAsset)
        .Field("_changeTime", &SliderVariablePresenter::_changeTime);
}

void SliderVariablePresenter::InjectDependencies(DependencyContainer& container) {
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void SliderVariablePresenter::Init() {
    // The slider is fetched before subscribing because the change handler's tween writes to it.
    _slider = GetComponent<Slider>();
    _sliderVariable = _dataVariablesManager->GetVariableShared<float>(_sliderVariableAsset);
    _sliderVariable->OnVariableChanging += {this, &SliderVariablePresenter::OnVariableChanging};
    _slider->SetValue(_sliderVariable->Variable());
}

void SliderVariablePresenter::Dispose() {
    // Taking the variable out of the field lets Dispose run twice, or without Init, and
    // unsubscribe at most once.
    if (const auto variable = std::exchange(_sliderVariable, nullptr)) {
        variable->OnVariableChanging -= {this, &SliderVariablePresenter::OnVariableChanging};
    }
    // A tween left running would go on writing to the slider after disposal.
    _tween.Cancel();
}

void SliderVariablePresenter::OnVariableChanging(float newValue, float currentValue) {
    // Two tweens at once would both write to the slider, so the old one goes first.
    _tween.Cancel();
    // The event passes the new value first, while the tween takes its start first. It starts from
    // the variable's current value, not from the slider: if a move from 0 to 10 is interrupted at
    // 5 by a change to 20, the slider jumps to 10 and runs on from there.
    _tween = Tweens::Value(currentValue, newValue, _changeTime, GetGameObject()).OnValue({this, [this](float value) {
                                                                                              _slider->SetValue(value);
                                                                                          }});
}

void FloatVariablePresenter::Describe(Type<FloatVariablePresenter>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Requires<Text>()
        .Field("_floatVariableAsset", &FloatVariablePresenter::_floatVariableAsset)
        .Field("_format", &FloatVariablePresenter::_format)
        .Field("_valueMultiplier", &FloatVariablePresenter::_valueMultiplier)
        .Field("_changeTime", &FloatVariablePresenter::_changeTime);
}

void FloatVariablePresenter::InjectDependencies(DependencyContainer& container) {
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void FloatVariablePresenter::Init() {
    _text = GetComponent<Text>();
    _floatVariable = _dataVariablesManager->GetVariableShared<float>(_floatVariableAsset);
    _floatVariable->OnVariableChanging += {this, &FloatVariablePresenter::OnVariableChanging};
    // Goes through the same Show as the tween, so the first text and the animated ones are
    // formatted alike.
    Show(_floatVariable->Variable());
}

void FloatVariablePresenter::Dispose() {
    if (const auto variable = std::exchange(_floatVariable, nullptr)) {
        variable->OnVariableChanging -= {this, &FloatVariablePresenter::OnVariableChanging};
    }
    _tween.Cancel();
}

void FloatVariablePresenter::OnVariableChanging(float newValue, float currentValue) {
    _tween.Cancel();
    _tween = Tweens::Value(currentValue, newValue, _changeTime, GetGameObject())
                 .OnValue({this, &FloatVariablePresenter::Show});
}

void FloatVariablePresenter::Show(float value) const {
    // The multiplier is applied before the fraction is cut off, so 0.756 with a multiplier of 100
    // shows 75, not 0 or 76. The cut is towards zero, for negative values as well. The format
    // receives an integer and has to suit one.
    _text->SetText(Format(_format, static_cast<int>(value * _valueMultiplier)));
}

void IntVariablePresenter::Describe(Type<IntVariablePresenter>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Requires<Text>()
        .Field("_intVariableAsset", &IntVariablePresenter::_intVariableAsset)
        .Field("_format", &IntVariablePresenter::_format)
        .Field("_changeTime", &IntVariablePresenter::_changeTime);
}

void IntVariablePresenter::InjectDependencies(DependencyContainer& container) {
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void IntVariablePresenter::Init() {
    _text = GetComponent<Text>();
    _intVariable = _dataVariablesManager->GetVariableShared<int>(_intVariableAsset);
    _intVariable->OnVariableChanging += {this, &IntVariablePresenter::OnVariableChanging};
    // Show takes a float because the tween feeds it too. Integers up to 16,777,216 survive the
    // conversion exactly; above that, neighbouring values can show as the same number.
    Show(static_cast<float>(_intVariable->Variable()));
}

void IntVariablePresenter::Dispose() {
    if (const auto variable = std::exchange(_intVariable, nullptr)) {
        variable->OnVariableChanging -= {this, &IntVariablePresenter::OnVariableChanging};
    }
    _tween.Cancel();
}

void IntVariablePresenter::OnVariableChanging(int newValue, int currentValue) {
    _tween.Cancel();
    _tween = Tweens::Value(static_cast<float>(currentValue), static_cast<float>(newValue), _changeTime, GetGameObject())
                 .OnValue({this, &IntVariablePresenter::Show});
}

void IntVariablePresenter::Show(float value) const {
    // Cutting off the fraction makes counting uneven at the ends: going from 3 to 7, the 7 appears
    // only when the tween arrives, while going from 7 to 3, the 3 already appears below 4.
    _text->SetText(Format(_format, static_cast<int>(value)));
}

}
