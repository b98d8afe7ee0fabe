/*
 * Builds a view for each running requirement in Init and disposes of them in Dispose. The subclass
 * picks the list, goals or limitations, through ShownInstances, which reads a system resolved by
 * InjectDependencies, so injection has to come before Init. The views are parented under the
 * container, which is where FindRootPresenter searches.
 */
#include "Match3/Hud/RequirementInstancesPanel.h"

#include "Match3/Hud/RequirementViewFactories.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/Requirements/LimitationsSystem.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(GoalInstancesPanel, RequirementInstancesPanel);
KESTRANE_TYPE(GoalInstancesHudPanel, GoalInstancesPanel);
KESTRANE_TYPE(LimitationsPanel, RequirementInstancesPanel);

void RequirementInstancesPanel::Describe(Type<RequirementInstancesPanel>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_viewFactory", &RequirementInstancesPanel::_viewFactory)
        .Field("_presentersContainer", &RequirementInstancesPanel::_presentersContainer);
}

void RequirementInstancesPanel::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _goalsSystem = container.Resolve<IGoalsSystem>();
}

void RequirementInstancesPanel::Init() {
    for (const auto& instance : ShownInstances()) {
        // Appended in the order of the list: GoalInstancesHudPanel hands this vector out as being
        // in the order of the goals, so sorting or skipping here would break that.
        _factoryViews.push_back(Required(_viewFactory).Create(instance, *_instantiator));
        _factoryViews.back()->GetTransform()->SetParent(_presentersContainer->GetTransform(), Keep::Local);
    }
}

void RequirementInstancesPanel::Dispose() {
    // Goes from the last view to the first and drops each entry after its object is disposed of.
    // The list ends empty, so a second call does nothing.
    for (; !_factoryViews.empty(); _factoryViews.pop_back()) {
        _instantiator->DisposeGameObject(_factoryViews.back());
    }
}

const RequirementInstances& GoalInstancesPanel::ShownInstances() const {
    return _goalsSystem->Goals();
}

void LimitationsPanel::InjectDependencies(DependencyContainer& container) {
    // The base call resolves the instantiator that Init and Dispose use, so it cannot be left out.
    RequirementInstancesPanel::InjectDependencies(container);
    _limitationsSystem = container.Resolve<LimitationsSystem>();
}

const RequirementInstances& LimitationsPanel::ShownInstances() const {
    return _limitationsSystem->Limitations();
}

}
