/*
 * Stores each instance under the factory asset that made it, and resolves the instantiator used to
 * make new ones. The typed container looks an instance up here first, and on null creates one and
 * adds it.
 */
#include "Core/Instance/ScriptableInstanceContainer.h"

namespace Kestrane::Core::Runtime::inline Instance {

void BaseInstanceContainer::Describe(Type<BaseInstanceContainer>& type) {
    type.Is<BaseBehaviour, IInjectable>();
}

void BaseInstanceContainer::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

std::shared_ptr<Object> BaseInstanceContainer::FindInstance(Object* factory) const {
    const std::shared_ptr<Object>* instance = _instances.Find(Shared(factory));
    // An entry whose instance has been destroyed throws, because null would tell the caller that
    // none was made and lead it to create a second one.
    if (instance && (*instance)->IsDestroyed()) {
        throw InvalidOperationError("Cached instance for the provider '" + factory->GetType().Name() + "' became null");
    }
    return instance ? *instance : nullptr;
}

void BaseInstanceContainer::AddInstance(Object* factory, const std::shared_ptr<Object>& instance, bool isOfRightType) {
    if (!instance) {
        throw InvalidOperationError("Instance returned by the provider of type '" + factory->GetType().Name() +
                                    "' is null");
    }
    if (!isOfRightType) {
        throw InvalidCastError(GetType().Name() + " cannot hold a " + instance->GetType().Name() + ".");
    }
    // Stored only after both checks, so a later request cannot find an instance that was rejected.
    _instances.Set(Shared(factory), instance);
}

std::vector<std::shared_ptr<Object>> BaseInstanceContainer::AllInstances() const {
    return _instances.Values();
}

}
