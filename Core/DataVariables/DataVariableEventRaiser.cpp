/*
 * Looks up a shared event once, in `Init`, and raises it on each `RaiseEvent` call. Injection has
 * to come before `Init`, which goes through the manager. Before `Init`, or without an asset,
 * `RaiseEvent` does nothing.
 */
#include "Core/DataVariables/DataVariableEventRaiser.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

KESTRANE_TYPE(DataVariableEventRaiser);

void DataVariableEventRaiser::Describe(Type<DataVariableEventRaiser>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>()
        .Field("_dataVariableEvent", &DataVariableEventRaiser::_dataVariableEvent)
        .Method("RaiseEvent", &DataVariableEventRaiser::RaiseEvent);
}

void DataVariableEventRaiser::InjectDependencies(DependencyContainer& container) {
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void DataVariableEventRaiser::Init() {
    _event = _dataVariablesManager->GetEventShared(_dataVariableEvent);
}

void DataVariableEventRaiser::RaiseEvent() {
    if (_event) {
        _event->Raise();
    }
}

}
