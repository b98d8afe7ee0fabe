#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/GameControls/GameControl.h"
#include "Core/SceneLoading/ISceneLoadable.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsMode;
class GameControlsSystem;
}
namespace Kestrane::Core::Runtime::inline Invocation {
class ActionDisposable;
}
namespace Kestrane::Core::Runtime::inline Popups {
class PopupSystem;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneReference;
}

namespace Kestrane::Match3::Runtime::inline StartSequence {

/// Base of the steps that wait for a control to be locked, take their time, and then activate some objects and a mode,
/// which stays on until the scene ends.
class ModeStartAction : public StateAction, public virtual IInjectable, public virtual IDisposable {
public:
    static void Describe(Type<ModeStartAction>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    /// None means no waiting.
    std::shared_ptr<GameControl> ActivationControl;
    std::shared_ptr<GameControlsMode> ModeToActivate;
    std::vector<Ref<GameObject>> ObjectsToActivate;

protected:
    virtual Routine Prelude() = 0;

private:
    void OnEnter() final;
    void OnActivationControlChanged(GameControl::State state);
    void StopListening();
    Routine Activate();

    Ref<GameControlsSystem> _controlsSystem;
    std::shared_ptr<ActionDisposable> _modeDisableHandle;
};

/// Shows the level's goals for a while.
class MissionOverviewPopupInvoker final : public ModeStartAction, public ISceneLoadable {
public:
    static void Describe(Type<MissionOverviewPopupInvoker>& type);

    void InjectDependencies(DependencyContainer& container) override;
    ProcessPtr Load() override;

    std::shared_ptr<SceneReference> PopupSceneReference;
    float ShowingDuration = 0;

private:
    Routine Prelude() override;

    Ref<PopupSystem> _popupSystem;
};

/// Hands the board to the player.
class EnableMatch3ModeAction final : public ModeStartAction {
public:
    static void Describe(Type<EnableMatch3ModeAction>& type);

    float Delay = 1;

private:
    Routine Prelude() override;
};

}
