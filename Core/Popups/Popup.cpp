/*
 * Takes a popup from Hidden through Showing, Shown and Hiding and back, with an animation and an
 * input lock on the way in and on the way out. Either change ends in OnAnimationStopped, which the
 * popup calls itself when there is no animation or it refuses to play. Destabilizers can hold back
 * the hide animation until they are all stable. Events and callbacks raised along the way may call
 * Show or Hide again, so the state is asked anew after many of them.
 */
#include "Core/Popups/Popup.h"

#include "Core/Canvases/CanvasSorter.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/InputLock/InputLockSystem.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Engine/Interface/CanvasGroup.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Popups {

KESTRANE_TYPE(Popup);

void Popup::Describe(Type<Popup>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_canvasSorter", &Popup::_canvasSorter)
        .Field("_disableLockInput", &Popup::_disableLockInput)
        .Field("_animation", &Popup::_animation)
        .Field("_canvasGroup", &Popup::_canvasGroup)
        .Field("_inputLockIgnore", &Popup::_inputLockIgnore)
        .Field("_shownEventAsset", &Popup::_shownEventAsset)
        .Field("_hiddenEventAsset", &Popup::_hiddenEventAsset);
}

void Popup::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _popupSystem = container.Resolve<PopupSystem>();
    _inputLockSystem = container.Resolve<InputLockSystem>();
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
}

void Popup::Init() {
    Initialize(FindArgs());
    _shownEvent = _dataVariablesManager->GetEventShared<>(_shownEventAsset);
    _hiddenEvent = _dataVariablesManager->GetEventShared<>(_hiddenEventAsset);
}

void Popup::Initialize(const PopupArgsPtr& args) {
    _args = args;
}

void Popup::Dispose() {
    _hideRoutine.Stop();
    StopAnimation();
    // Stopping the animation may already have finished a hide. In any other open state OnHidden
    // runs here, before the lists below are cleared, so that waiting callers are answered and the
    // input lock is released.
    if (_state != State::Hidden) {
        OnHidden();
    }
    _onShownCallback.Clear();
    _onHiddenCallback.Clear();
    _onStabilizedCallback = nullptr;
    _args = nullptr;
}

void Popup::OnEnable() {
    if (_animation) {
        _animation->AnimationStopped += {this, &Popup::OnAnimationStopped};
    } else {
        Log::Warning("Missed Animation on " + Name(), this);
    }
    // A kept scene may have been switched off while something in it was busy.
    CheckStability();
}

void Popup::OnDisable() {
    if (_animation) {
        _animation->AnimationStopped -= {this, &Popup::OnAnimationStopped};
    }
    // A popup switched off in mid-animation must not go on holding the input lock.
    UnlockInput();
}

void Popup::OnDestroy() {
    Destroying.Raise(this);
}

void Popup::Show(const Action<>& onShown) {
    if (_state == State::Shown) {
        onShown();
        return;
    }
    // A second Show during the animation joins the first: both callbacks run when it ends, and
    // nothing restarts.
    if (_state == State::Showing) {
        _onShownCallback += onShown;
        return;
    }
    // Stopping a hide animation finishes the hide. A hide that has not got that far is called off.
    StopAnimation();
    _hideRoutine.Stop();
    _onStabilizedCallback = nullptr;
    _isHideUnderWay = false;

    _onShownCallback.Clear();
    _onShownCallback += onShown;
    OnShowing();
    // A Showing handler may have moved the popup on, in which case there is nothing left to play.
    // With no animation, or one that refuses, the show ends right here.
    if (_state == State::Showing && !(_animation && _animation->Play(SimpleAnimationType::Show))) {
        OnAnimationStopped(SimpleAnimationType::Show);
    }
}

void Popup::Hide(const Action<>& onHidden) {
    if (_state == State::Hidden) {
        onHidden();
        return;
    }
    _onHiddenCallback += onHidden;
    // One routine serves all the calls made during a hide. Two calls with different callbacks
    // start it once, and OnHidden then runs both. The flag is set before the routine starts, so a
    // Hide from inside it only adds its callback.
    if (!std::exchange(_isHideUnderWay, true)) {
        _hideRoutine = StartRoutine(HideInternal());
    }
}

Routine Popup::HideInternal() {
    // The show is finished first, and its callbacks may do anything.
    StopAnimation();
    // Does nothing if stopping the animation has already ended the show. It matters for a popup in
    // Showing with no animation to stop: that goes to Shown here, so a hide always sets out from
    // Shown.
    OnAnimationStopped(SimpleAnimationType::Show);
    if (_state != State::Shown) {
        co_return;
    }
    // An override may wait before it runs the base step, and the state stays Shown until then.
    co_await OnHidingRoutine();
    ExecuteAfterStabilization({this, &Popup::PlayHideAnimation});
}

void Popup::PlayHideAnimation() {
    // A Hiding handler or a later Show may have changed the state before this runs, and then the
    // hide animation must not start.
    if (_state == State::Hiding && !(_animation && _animation->Play(SimpleAnimationType::Hide))) {
        OnAnimationStopped(SimpleAnimationType::Hide);
    }
}

void Popup::StopAnimation() {
    if (_animation) {
        _animation->Stop();
    }
}

void Popup::OnAnimationStopped(SimpleAnimationType type) {
    // The state is asked, because a refused clip is reported both by the animation and by the popup itself.
    switch (type) {
        case SimpleAnimationType::Show:
            if (_state == State::Showing) {
                OnShown();
            }
            return;
        case SimpleAnimationType::Hide:
            if (_state == State::Hiding) {
                OnHidden();
            }
            return;
        case SimpleAnimationType::Idle: return;
    }
    throw ArgumentError(fmt::format("The value {} is invalid for SimpleAnimationType.", EnumName(type)), "type");
}

void Popup::OnShowing() {
    _state = State::Showing;
    Showing.Raise(this);
    // If a handler has already hidden the popup, a lock taken now would have no later step to
    // release it.
    if (_state == State::Showing) {
        LockInput();
    }
}

void Popup::OnShown() {
    _state = State::Shown;
    Shown.Raise(this);
    if (_shownEvent) {
        _shownEvent->Raise();
    }
    // The list is emptied before it is raised, so a callback that starts another show does not
    // meet the old callbacks again.
    std::exchange(_onShownCallback, {}).Raise();
    CallOnce(&Args::ShowedCallback);
    // If a callback has begun the hide, the lock is the hide's by now.
    if (_state == State::Shown) {
        UnlockInput();
    }
}

Routine Popup::OnHidingRoutine() {
    _state = State::Hiding;
    Hiding.Raise(this);
    CallOnce(&Args::ClosingCallback);
    if (_state == State::Hiding) {
        LockInput();
    }
    co_return;
}

void Popup::OnHidden() {
    // State and flag are reset before the callbacks, so a Hide called from one of them finds
    // Hidden and is answered at once.
    _state = State::Hidden;
    _isHideUnderWay = false;
    std::exchange(_onHiddenCallback, {}).Raise();
    CallOnce(&Args::ClosedCallback);
    UnlockInput();
    // Raised after the caller's callbacks and the unlock, because the popup system answers it by
    // ending the show and releasing the scene.
    Hidden.Raise(this);
    if (_hiddenEvent) {
        _hiddenEvent->Raise();
    }
}

// The system keeps arguments by scene reference, so the popup's own scene is mapped back to one.
// The result is null if no show is registered for it.
PopupArgsPtr Popup::FindArgs() const {
    return _popupSystem->GetPopupArgs(_sceneAssetsDatabase->FindRef(GetGameObject()->GetScene()));
}

// Empties the callback's slot before calling it, so it cannot run twice, even if it leads back
// here. When no arguments are held, as after Dispose, they are looked up again.
void Popup::CallOnce(Action<> Args::*callback) {
    if (!_args) {
        _args = FindArgs();
    }
    if (_args) {
        std::exchange((*_args).*callback, nullptr)();
    }
}

void Popup::LockInput() {
    // Gives up the lock already held, so a popup has at most one and a single UnlockInput is
    // enough.
    UnlockInput();
    if (!_disableLockInput) {
        _inputLockDisposable = _inputLockSystem->LockTargets(_inputLockIgnore);
    }
}

void Popup::UnlockInput() {
    if (const std::shared_ptr<IDisposable> lock = std::exchange(_inputLockDisposable, nullptr)) {
        lock->Dispose();
    }
}

void Popup::AddDestabilizer(Ref<IPopupDestabilizer> destabilizer) {
    // A repeated add is ignored, as it would subscribe the handlers twice.
    if (std::ranges::find(_destabilizers, destabilizer) == _destabilizers.end()) {
        _destabilizers.push_back(destabilizer);
        destabilizer->Stabilized += {this, &Popup::CheckStability};
        destabilizer->Destabilized += {this, &Popup::OnDestabilized};
    }
}

void Popup::RemoveDestabilizer(Ref<IPopupDestabilizer> destabilizer) {
    std::erase(_destabilizers, destabilizer);
    destabilizer->Stabilized -= {this, &Popup::CheckStability};
    destabilizer->Destabilized -= {this, &Popup::OnDestabilized};
    // The one removed may have been the last busy one, so a waiting hide can go on now. A popup
    // that is switched off gets this check in OnEnable instead.
    if (IsActiveAndEnabled() && GetGameObject()->IsActiveInHierarchy()) {
        CheckStability();
    }
}

void Popup::ExecuteAfterStabilization(const Action<>& action) {
    if (IsStable()) {
        action();
    } else {
        _onStabilizedCallback = action;
    }
}

bool Popup::IsStable() const {
    return std::ranges::all_of(_destabilizers, [](const Ref<IPopupDestabilizer>& destabilizer) {
        return !destabilizer || destabilizer->IsStable();
    });
}

void Popup::OnDestabilized() {
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
}

// Runs on each Stabilized event but acts only when nothing is busy any more. With two busy
// destabilizers, the first to settle changes nothing; the second restores interaction and starts
// the waiting action.
void Popup::CheckStability() {
    if (!IsStable()) {
        return;
    }
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(true);
    }
    std::exchange(_onStabilizedCallback, nullptr)();
}

}
