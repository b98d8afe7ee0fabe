#pragma once

#include "Core/Core.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsSystem;
}
namespace Kestrane::Core::Runtime::inline Invocation {
class ActionDisposable;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Pushes a controls context of its own and stays in its state. The context stays pushed until the state machine is
/// disposed; entering again pushes another, and only the newest is removed then.
class PushContextStateAction final : public StateAction, public virtual IInjectable, public virtual IDisposable {
public:
    static void Describe(Type<PushContextStateAction>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

private:
    void OnEnter() override;

    std::string _contextName;
    Ref<GameControlsSystem> _gameControlsSystem;
    std::shared_ptr<ActionDisposable> _contextHandler;
};

}
