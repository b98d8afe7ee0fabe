/*
 * Starts load steps so that a throw becomes a failed process, runs an action when a process ends,
 * and looks scenes up by key equality.
 */
#include "Core/SceneLoading/LoadingSteps.h"

#include "Core/AsyncProcesses/DeferredAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

ProcessPtr LoadingSteps::Attempt(const Delegate<ProcessPtr()>& step) {
    try {
        return step();
    } catch (const std::exception&) {
        ProcessPtr failed = DeferredAsyncProcess::Create();
        failed->OnErrorOccured(std::current_exception());
        return failed;
    }
}

void LoadingSteps::WhenSettled(const ProcessPtr& process, const Action<>& action) {
    if (!process || !process->KeepWaiting()) {
        action();
        return;
    }
    // Both handlers share one action, and the exchange empties it before it runs, so a process
    // that raises both events still runs it only once.
    const auto once = [pending = std::make_shared<Action<>>(action)] { std::exchange(*pending, {})(); };
    process->Completed += once;
    process->ErrorOccured += [once](const std::exception_ptr&) { once(); };
}

bool LoadingSteps::Contains(const SceneList& scenes, const SceneReferencePtr& scene) {
    return std::ranges::any_of(
        scenes, [&](const SceneReferencePtr& other) { return KeyEqual<SceneReferencePtr>{}(other, scene); });
}

}
