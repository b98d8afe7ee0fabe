/*
 * Keeps a list of the enabled providers, so that the place where a requirement is shown can be
 * found from its running instance. Providers add themselves in OnEnable and remove themselves in
 * OnDisable.
 */
#include "Match3/Hud/RequirementViewProvider.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(RequirementProvider);
KESTRANE_TYPE(RequirementViewProvider, BaseBehaviour);

void RequirementProvider::Describe(Type<RequirementProvider>& type) {
    type.Is<RequirementInstancePresenter, IInjectable>().Field("_flyObject", &RequirementProvider::_flyObject);
}

void RequirementProvider::InjectDependencies(DependencyContainer& container) {
    _requirementViewProvider = container.Resolve<RequirementViewProvider>();
}

void RequirementProvider::OnEnable() {
    // Replaces the base OnEnable, which would only lead to UpdateView, and that is empty here.
    _requirementViewProvider->AddProvider(this);
}

void RequirementProvider::OnDisable() {
    _requirementViewProvider->RemoveProvider(this);
}

void RequirementViewProvider::AddProvider(Ref<RequirementProvider> provider) {
    if (std::ranges::find(_providers, provider) == _providers.end()) {
        _providers.push_back(provider);
    }
}

Ref<RequirementProvider> RequirementViewProvider::GetRequirementObject(Ref<Requirement::Instance> instance) const {
    // Compares the instance each provider is bound to at the time of the call. The first match in
    // order of registration wins, and no match gives null.
    const auto found = std::ranges::find(_providers, instance, &RequirementProvider::Instance);
    return found == _providers.end() ? nullptr : *found;
}

}
