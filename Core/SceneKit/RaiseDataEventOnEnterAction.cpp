/*
 * Looks the event up once in Init, through the manager that injection supplied, and raises that
 * instance at each entry. Injection must therefore come before Init, and Init before the first
 * entry.
 */
#include "Core/SceneKit/RaiseDataEventOnEnterAction.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

KESTRANE_TYPE(RaiseDataEventOnEnterAction);

void RaiseDataEventOnEnterAction::Describe(Type<RaiseDataEventOnEnterAction>& type) {
    type.Is<StateAction, IInjectable, IInitable>().Field("eventAsset", &RaiseDataEventOnEnterAction::_eventAsset);
}

void RaiseDataEventOnEnterAction::InjectDependencies(DependencyContainer& container) {
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void RaiseDataEventOnEnterAction::Init() {
    _eventInstance = _dataVariablesManager->GetEventShared<>(_eventAsset);
}

void RaiseDataEventOnEnterAction::OnEnter() {
    Required(_eventInstance).Raise();
    Finish();
}

}
