/*
 * Publishes one transform in its context and withdraws it again. The container supplies the
 * context, and `_registrationType` then selects one pair of callbacks while the other pair does
 * nothing, so adding and removing come from the same pair.
 */
#include "Core/TransformLookup/TransformLookupRegistrator.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {

KESTRANE_TYPE(TransformLookupRegistrator);

void TransformLookupRegistrator::Describe(Type<TransformLookupRegistrator>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_id", &TransformLookupRegistrator::_id)
        .Field("_target", &TransformLookupRegistrator::_target)
        .Field("_registrationType", &TransformLookupRegistrator::_registrationType);
}

void TransformLookupRegistrator::InjectDependencies(DependencyContainer& container) {
    _transformLookupContext = container.Resolve<TransformLookupContextRegistrator>();
}

void TransformLookupRegistrator::Init() {
    // In this mode disabling the object changes nothing: the id stays published until `Dispose`.
    if (_registrationType == RegistrationType::Init) {
        _transformLookupContext->Register(*this);
    }
}

void TransformLookupRegistrator::Dispose() {
    if (_registrationType == RegistrationType::Init) {
        _transformLookupContext->Unregister(*this);
    }
}

void TransformLookupRegistrator::OnEnable() {
    if (_registrationType == RegistrationType::OnEnable) {
        // The context is used without a check, so injection must come before the first enable.
        _transformLookupContext->Register(*this);
    }
}

void TransformLookupRegistrator::OnDisable() {
    if (_registrationType == RegistrationType::OnEnable) {
        _transformLookupContext->Unregister(*this);
    }
}

}
