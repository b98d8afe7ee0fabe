#pragma once

#include "Core/Core.h"
#include "Core/DataVariables/DataEvent.h"
#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/Popups/IPopupDestabilizer.h"
#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline Canvases {
class CanvasSorter;
}

namespace Kestrane::Core::Runtime::inline DataVariables {
class DataVariablesManager;
}

namespace Kestrane::Engine {
class CanvasGroup;
}

namespace Kestrane::Core::Runtime::inline InputLock {
class InputLockSystem;
}

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimation;
enum class SimpleAnimationType;
}

namespace Kestrane::Core::Runtime::inline Popups {

class PopupSystem;

/// The visible life of a popup scene: its state, its animations, the input lock around them and its caller's callbacks.
/// It sits on the scene's main root. Overrides call the base step.
class Popup : public BaseBehaviour, public virtual IInjectable, public virtual IInitable, public virtual IDisposable {
public:
    enum class State { Hidden, Showing, Shown, Hiding };

    /// The arguments of one show. Each callback is called at most once.
    class Args : public Object {
    public:
        Action<> ShowedCallback;
        Action<> ClosingCallback;
        Action<> ClosedCallback;
    };

    static void Describe(Type<Popup>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    void Show(const Action<>& onShown = {});
    void Hide(const Action<>& onHidden = {});

    State GetState() const { return _state; }
    bool IsShown() const { return _state == State::Shown; }
    bool IsShowing() const { return _state == State::Showing; }
    bool IsHidden() const { return _state == State::Hidden; }
    Ref<CanvasSorter> Sorter() const { return _canvasSorter; }

    void AddDestabilizer(Ref<IPopupDestabilizer> destabilizer);
    void RemoveDestabilizer(Ref<IPopupDestabilizer> destabilizer);
    /// At once if nothing is busy. Otherwise it replaces the action that is waiting.
    void ExecuteAfterStabilization(const Action<>& action);

    Event<Ref<Popup>> Showing;
    Event<Ref<Popup>> Shown;
    Event<Ref<Popup>> Hiding;
    Event<Ref<Popup>> Hidden;
    Event<Ref<Popup>> Destroying;

protected:
    /// Part of `Init`. The arguments may be null.
    virtual void Initialize(const std::shared_ptr<Args>& args);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnShowing();
    virtual Routine OnHidingRoutine();
    virtual void OnShown();
    virtual void OnHidden();

    Ref<PopupSystem> GetPopupSystem() const { return _popupSystem; }
    Ref<DataVariablesManager> GetDataVariablesManager() const { return _dataVariablesManager; }
    Instantiator& GetInstantiator() const { return Required(_instantiator); }

private:
    Routine HideInternal();
    void PlayHideAnimation();
    void StopAnimation();
    void OnAnimationStopped(SimpleAnimationType type);

    std::shared_ptr<Args> FindArgs() const;
    void CallOnce(Action<> Args::*callback);
    void LockInput();
    void UnlockInput();

    bool IsStable() const;
    void OnDestabilized();
    void CheckStability();

    Ref<CanvasSorter> _canvasSorter;
    bool _disableLockInput = false;
    Ref<SimpleAnimation> _animation;
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<Component>> _inputLockIgnore;
    std::shared_ptr<DataVariableAssetEvent> _shownEventAsset;
    std::shared_ptr<DataVariableAssetEvent> _hiddenEventAsset;

    std::shared_ptr<Instantiator> _instantiator;
    Ref<PopupSystem> _popupSystem;
    Ref<InputLockSystem> _inputLockSystem;
    Ref<DataVariablesManager> _dataVariablesManager;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;

    State _state = State::Hidden;
    std::shared_ptr<Args> _args;
    std::vector<Ref<IPopupDestabilizer>> _destabilizers;
    std::shared_ptr<IDisposable> _inputLockDisposable;
    std::shared_ptr<DataEvent<>> _shownEvent;
    std::shared_ptr<DataEvent<>> _hiddenEvent;
    Event<> _onShownCallback;
    Event<> _onHiddenCallback;
    Action<> _onStabilizedCallback;
    RoutineHandle _hideRoutine;
    /// From the hide routine's start, which may be well before a subclass lets the state become `Hiding`.
    bool _isHideUnderWay = false;
};

using PopupArgsPtr = std::shared_ptr<Popup::Args>;

}
