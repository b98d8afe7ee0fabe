#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// What the steps of a load have in common.
class LoadingSteps {
public:
    /// A step's process; if starting it throws, one that has logged that and failed.
    static ProcessPtr Attempt(const Delegate<ProcessPtr()>& step);
    /// Runs the action once, when the process completes or first fails; at once for null.
    static void WhenSettled(const ProcessPtr& process, const Action<>& action);
    static bool Contains(const SceneList& scenes, const SceneReferencePtr& scene);
};

}
