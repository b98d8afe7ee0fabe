/*
 * Creates the views anew at each enabling and disposes of them at each disabling, so the list of
 * requirements is read afresh every time. GoalsPanel supplies the goals of the level that is
 * current at that moment. Injection has to come before the first OnEnable, which needs the
 * instantiator and the level provider.
 */
#include "Match3/Hud/RequirementsPanel.h"

#include "Match3/Hud/RequirementViewFactories.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(GoalsPanel, RequirementsPanel);

void RequirementsPanel::Describe(Type<RequirementsPanel>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_viewFactory", &RequirementsPanel::_viewFactory);
}

void RequirementsPanel::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void RequirementsPanel::OnEnable() {
    for (const std::shared_ptr<Requirement>& requirement : Requirements()) {
        _views.push_back(Required(_viewFactory).Create(requirement, *_instantiator));
        _views.back()->GetTransform()->SetParent(GetTransform(), Keep::Local);
    }
}

void RequirementsPanel::OnDisable() {
    // The exchange empties the member before the first view is disposed of, while the loop keeps
    // the old list alive until it ends.
    for (const Ref<GameObject>& view : std::exchange(_views, {})) {
        _instantiator->DisposeGameObject(view);
    }
}

void GoalsPanel::InjectDependencies(DependencyContainer& container) {
    RequirementsPanel::InjectDependencies(container);
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

std::vector<std::shared_ptr<Requirement>> GoalsPanel::Requirements() const {
    return _currentLevelInfoProvider->CurrentLevel().Goals();
}

}
