#include "Core/Behaviours/SelfDisposingBehaviour.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

void SelfDisposingBehaviour::Describe(Type<SelfDisposingBehaviour>& type) {
    type.Is<BaseBehaviour, IInjectable>();
}

void SelfDisposingBehaviour::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void SelfDisposingBehaviour::DisposeOwnObject() {
    // A plain clone, such as a scattered sample, belongs to no context.
    if (_instantiator) {
        _instantiator->DisposeGameObject(GetGameObject());
    } else {
        GetGameObject()->Destroy();
    }
}

}
