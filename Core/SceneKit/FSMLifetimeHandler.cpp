/*
 * Passes each lifetime call it receives on to the state machine's actions. The first call that
 * needs the actions prepares the machine and keeps its list, which later calls reuse. Injection
 * goes to every action, the other steps just to those that have the matching interface.
 */
#include "Core/SceneKit/FSMLifetimeHandler.h"

#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Engine/StateMachines/StateAction.h"
#include "Engine/StateMachines/StateMachine.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

KESTRANE_TYPE(FSMLifetimeHandler, BaseBehaviour, IInjectable, IInitable, IDisposable, ISceneLoadable);

void FSMLifetimeHandler::InjectDependencies(DependencyContainer& container) {
    for (const std::shared_ptr<Object>& action : Actions()) {
        container.Inject(action);
    }
}

void FSMLifetimeHandler::Init() {
    for (const std::shared_ptr<Object>& action : Actions()) {
        if (const auto initable = Cast<IInitable>(action)) {
            initable->Init();
        }
    }
}

ProcessPtr FSMLifetimeHandler::Load() {
    std::vector<ProcessPtr> processes;
    for (const std::shared_ptr<Object>& action : Actions()) {
        if (const auto loadable = Cast<ISceneLoadable>(action)) {
            processes.push_back(loadable->Load());
        }
    }
    return ParallelAsyncProcess::Create(processes);
}

void FSMLifetimeHandler::Dispose() {
    // The list is taken out before the loop, so the second call that OnDestroy makes after a
    // Dispose finds nothing to dispose. If the actions were never needed, the loop is empty and
    // the machine stays untouched.
    for (const std::shared_ptr<Object>& action :
         std::exchange(_actions, std::nullopt).value_or(std::vector<std::shared_ptr<Object>>())) {
        if (const auto disposable = Cast<IDisposable>(action)) {
            disposable->Dispose();
        }
    }
}

const std::vector<std::shared_ptr<Object>>& FSMLifetimeHandler::Actions() {
    if (!_actions) {
        const Ref<StateMachine> machine = GetComponent<StateMachine>();
        machine->Prepare();
        const auto actions = machine->Actions();
        _actions.emplace(actions.begin(), actions.end());
    }
    return *_actions;
}

}
