/*
 * Folds a group of buttons away while a toggle is on and brings them back when it goes off. Game
 * controls act on the toggle from outside: one decides whether it can be pressed, and the others
 * switch it off when they unlock. Those handlers live from initialisation to disposal, while the
 * toggle itself is listened to only while the object is enabled.
 */
#include "Match3/Hud/OptionsButtonController.h"

#include "Core/GameControls/GameControlsSystem.h"
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Engine/Interface/Toggle.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(OptionsButtonController);

void OptionsButtonController::Describe(Type<OptionsButtonController>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Requires<Toggle>()
        .Field("_activityControl", &OptionsButtonController::_activityControl)
        .Field("_childAnimations", &OptionsButtonController::_childAnimations)
        .Field("_hideOnModes", &OptionsButtonController::_hideOnModes);
}

void OptionsButtonController::InjectDependencies(DependencyContainer& container) {
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
}

void OptionsButtonController::Init() {
    // Enabling uses the toggle, so initialisation has to come first.
    _toggle = GetComponent<Toggle>();
    for (const std::shared_ptr<GameControl>& control : _hideOnModes) {
        _gameControlsSystem->AddGameControlStateChangeHandler(control,
                                                              {this, &OptionsButtonController::OnGameControlChanged});
    }
    _gameControlsSystem->AddGameControlStateChangeHandler(_activityControl,
                                                          {this, &OptionsButtonController::OnActivityControlChanged});
}

void OptionsButtonController::Dispose() {
    // Mirrors the registration, control by control, so the list must not change in between.
    for (const std::shared_ptr<GameControl>& control : _hideOnModes) {
        _gameControlsSystem->RemoveGameControlStateChangeHandler(
            control, {this, &OptionsButtonController::OnGameControlChanged});
    }
    _gameControlsSystem->RemoveGameControlStateChangeHandler(
        _activityControl, {this, &OptionsButtonController::OnActivityControlChanged});
}

void OptionsButtonController::OnEnable() {
    // Set before subscribing, so the reset does not reach the handler. The direct call below then
    // puts the buttons in their resting state with the flag still off, which picks the idle
    // animation instead of the show one.
    _toggle->SetIsOn(false);
    _isVisible = false;
    OnToggleChanged(false);
    _isVisible = true;
    _toggle->ValueChanged += {this, &OptionsButtonController::OnToggleChanged};
}

void OptionsButtonController::OnDisable() {
    _isVisible = false;
    _toggle->ValueChanged -= {this, &OptionsButtonController::OnToggleChanged};
}

void OptionsButtonController::OnToggleChanged(bool isOn) {
    // Off means unfolded: the buttons play their show animation if the controller is already
    // visible, and idle during enabling. On plays the hide animation in either case.
    const SimpleAnimationType unfolded = _isVisible ? SimpleAnimationType::Show : SimpleAnimationType::Idle;
    for (const Ref<SimpleAnimation>& animation : _childAnimations) {
        animation->Play(isOn ? SimpleAnimationType::Hide : unfolded);
    }
}

void OptionsButtonController::OnGameControlChanged(GameControl::State /*state*/) {
    // The new state is ignored and the whole list is asked again. If one control locks while
    // another is still unlocked, the toggle is still switched off.
    const bool isAnyUnlocked = std::ranges::any_of(_hideOnModes, [this](const std::shared_ptr<GameControl>& control) {
        return _gameControlsSystem->GetControlState(control) == GameControl::State::Unlocked;
    });
    if (isAnyUnlocked) {
        _toggle->SetIsOn(false);
    }
}

void OptionsButtonController::OnActivityControlChanged(GameControl::State state) {
    // Affects only whether the toggle can be pressed; its on or off state stays as it was.
    _toggle->SetInteractable(state == GameControl::State::Unlocked);
}

}
