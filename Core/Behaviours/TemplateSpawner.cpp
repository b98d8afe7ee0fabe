/*
 * Resolves an instantiator, uses it in Init to create the instance, and gives the instance back
 * through it in Dispose. Init needs the injection to have happened.
 */
#include "Core/Behaviours/TemplateSpawner.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(TemplateSpawner);

void TemplateSpawner::Describe(Type<TemplateSpawner>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>().Field("_template", &TemplateSpawner::_template);
}

void TemplateSpawner::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void TemplateSpawner::Init() {
    constexpr int DoNotSaveFlag = 4;
    if (!_template) {
        throw NullReferenceError("The template of " + ToString() + " is not specified.");
    }
    _instance = Required(_instantiator).Instantiate(_template, GetTransform()->Position(), this);
    // Puts the instance at its parent's origin, whatever position it was created with.
    _instance->GetTransform()->SetLocalPosition({});
    // Adds the flag to those already set instead of replacing them.
    _instance->SetHideFlags(_instance->HideFlags() | DoNotSaveFlag);
}

void TemplateSpawner::Dispose() {
    // Without a successful Init there is nothing to dispose.
    if (_instance) {
        _instantiator->DisposeGameObject(_instance);
    }
}

}
