/*
 * Declares a state action that turns an authored event asset into a shared event and raises it
 * when its state is entered.
 */
#pragma once

#include "Core/Core.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

/// Raises a shared event, and is done.
class RaiseDataEventOnEnterAction final : public StateAction, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<RaiseDataEventOnEnterAction>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

private:
    void OnEnter() override;

    std::shared_ptr<DataVariableAssetEvent> _eventAsset;
    Ref<DataVariablesManager> _dataVariablesManager;
    // Null until Init fills it, and OnEnter needs it filled.
    std::shared_ptr<DataEvent<>> _eventInstance;
};

}
