/*
 * Stores bindings by contract and finds them for `Resolve`, asking the parents when it has no
 * match itself. Injection goes the other way: the container hands itself to an object, which then
 * resolves what it needs.
 */
#include "Core/DependencyInjection/DependencyContainer.h"

#include "Core/DependencyInjection/Bindings.h"
#include "Core/DependencyInjection/IInjectable.h"
#include "Core/ObjectLifetime/IInitable.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

DependencyContainer::DependencyContainer(std::vector<std::shared_ptr<DependencyContainer>> parentContexts)
    : _parentContexts(std::move(parentContexts)) {}

void DependencyContainer::AddBinding(const std::type_info& contract, std::shared_ptr<BaseBinding> binding) {
    // Kept twice: by contract for lookup, and in order of adding for `InitBindings`.
    _bindings[contract].push_back(binding);
    _bindingsInOrder.push_back(std::move(binding));
}

void DependencyContainer::InitBindings() {
    // Works on a copy, as an `Init` may add bindings. Those added meanwhile aren't initialised by
    // this loop.
    for (const std::shared_ptr<BaseBinding>& binding : std::vector(_bindingsInOrder)) {
        if (auto* initable = Cast<IInitable>(binding.get())) {
            initable->Init();
        }
    }
}

Variant DependencyContainer::Resolve(const std::type_info& contract, const BindingId& id) const {
    if (BaseBinding* binding = FindBinding(contract, id)) {
        return binding->Resolve();
    }
    throw InvalidOperationError("[IoC] Failed to resolve object of type " + ShortTypeName(contract) +
                                (id ? " with id '" + *id + "'" : ""));
}

Variant DependencyContainer::ResolveOptional(const std::type_info& contract, const BindingId& id) const {
    BaseBinding* binding = FindBinding(contract, id);
    return binding ? binding->Resolve() : Variant();
}

void DependencyContainer::Inject(Ref<Object> object) {
    if (const Ref<IInjectable> injectable = object.As<IInjectable>()) {
        injectable->InjectDependencies(*this);
    }
}

void DependencyContainer::InjectGameObject(Ref<GameObject> gameObject) {
    // `Log::Guard` wraps one component at a time, so a failing one doesn't keep the others from
    // being injected.
    for (const Ref<IInjectable>& injectable : gameObject->GetComponentsInChildren<IInjectable>(Inactive::Include)) {
        if (injectable) {
            Log::Guard(injectable.Identity().Find(), [&] { injectable->InjectDependencies(*this); });
        }
    }
}

bool DependencyContainer::IsNothing(const Variant& value) {
    const ObjectId object = value.HeldObject().Identity();
    // An empty identity alone doesn't make it nothing, so a held value that is no object, such as
    // a list, still counts.
    return value.IsNull() || (!object.IsEmpty() && !object.Exists());
}

// The pointer is only borrowed: the container that has the binding owns it.
BaseBinding* DependencyContainer::FindBinding(const std::type_info& contract, const BindingId& id) const {
    if (const auto found = _bindings.find(contract); found != _bindings.end()) {
        for (const std::shared_ptr<BaseBinding>& binding : found->second) {
            if (binding->Id() == id) {
                return binding.get();
            }
        }
    }
    // Also reached when the contract is bound here under other ids only. With parents A and B, A's
    // own ancestors are asked before B.
    for (const std::shared_ptr<DependencyContainer>& parent : _parentContexts) {
        if (BaseBinding* binding = Required(parent).FindBinding(contract, id)) {
            return binding;
        }
    }
    return nullptr;
}

}
