/*
 * Keeps one map from id to transform and makes it reachable through the shared system.
 * Registrators add and remove single entries, while this object adds or removes itself as a whole,
 * so the system finds an entry only while both are in place. `_registerOnEnable` picks the pair of
 * callbacks for the second step: enable and disable, or init and dispose.
 */
#include "Core/TransformLookup/TransformLookupContextRegistrator.h"

#include "Core/TransformLookup/TransformLookupRegistrator.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline TransformLookup {

namespace {

// Adding and removing both go through this check, so a null id never becomes a key. The returned
// reference points into the registrator and must not outlive it.
const std::shared_ptr<TransformLookupId>& CheckedId(const TransformLookupRegistrator& registrator) {
    if (!registrator.Id()) {
        throw ArgumentNullError(
            "Id", fmt::format("TransformLookupContextRegistrator: Please assing Id on {}.", registrator.Name()));
    }
    return registrator.Id();
}

}

KESTRANE_TYPE(TransformLookupContextRegistrator);

void TransformLookupContextRegistrator::Describe(Type<TransformLookupContextRegistrator>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>().Field(
        "_registerOnEnable", &TransformLookupContextRegistrator::_registerOnEnable);
}

void TransformLookupContextRegistrator::InjectDependencies(DependencyContainer& container) {
    _transformLookupSystem = container.Resolve<TransformLookupSystem>();
}

void TransformLookupContextRegistrator::Init() {
    // With the flag off, the entries stay searchable while this object is disabled.
    if (!_registerOnEnable) {
        _transformLookupSystem->Register(this);
    }
}

void TransformLookupContextRegistrator::Dispose() {
    if (!_registerOnEnable) {
        _transformLookupSystem->Unregister(this);
    }
}

void TransformLookupContextRegistrator::OnEnable() {
    if (_registerOnEnable) {
        _transformLookupSystem->Register(this);
    }
}

void TransformLookupContextRegistrator::OnDisable() {
    if (_registerOnEnable) {
        _transformLookupSystem->Unregister(this);
    }
}

void TransformLookupContextRegistrator::Register(const TransformLookupRegistrator& registrator) {
    _register.Add(CheckedId(registrator), registrator.TargetTransform());
}

void TransformLookupContextRegistrator::Unregister(const TransformLookupRegistrator& registrator) {
    // Removal goes by id alone, so the registrator must still hold the id it registered with.
    _register.Remove(CheckedId(registrator));
}

Ref<Transform> TransformLookupContextRegistrator::FindTransform(const std::shared_ptr<TransformLookupId>& id) const {
    const Ref<Transform>* found = _register.Find(id);
    // Null tells the system to go on to its next context.
    return found ? *found : nullptr;
}

}
