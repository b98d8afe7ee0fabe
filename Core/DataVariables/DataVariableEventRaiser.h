#pragma once

#include "Core/DataVariables/DataVariablesManager.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

/// Lets a button, an animation event or a state machine raise a shared event, by calling "RaiseEvent".
class DataVariableEventRaiser final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<DataVariableEventRaiser>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void RaiseEvent();

private:
    std::shared_ptr<DataVariableAssetEvent> _dataVariableEvent;
    Ref<DataVariablesManager> _dataVariablesManager;
    std::shared_ptr<DataEvent<>> _event;
};

}
