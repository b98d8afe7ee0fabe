#pragma once

#include "Core/Core.h"
#include "Match3/Hud/Presenters/RequirementInstancePresenter.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Hud {
class RequirementInstanceViewFactory;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IGoalsSystem;
class LimitationsSystem;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Shows a view of each of some running requirements, for the whole level.
class RequirementInstancesPanel : public BaseBehaviour,
                                  public virtual IInjectable,
                                  public virtual IInitable,
                                  public virtual IDisposable {
public:
    static void Describe(Type<RequirementInstancesPanel>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// The root of that instance's view, if it has one here.
    template <class T = RequirementInstanceRootPresenter>
    Ref<T> FindRootPresenter(Ref<Requirement::Instance> instance) const {
        for (const Ref<T>& presenter : _presentersContainer->GetComponentsInChildren<T>()) {
            if (presenter->RequirementInstance() == instance) {
                return presenter;
            }
        }
        return nullptr;
    }

protected:
    virtual const RequirementInstances& ShownInstances() const = 0;

    Ref<IGoalsSystem> _goalsSystem;
    std::vector<Ref<GameObject>> _factoryViews;

private:
    std::shared_ptr<RequirementInstanceViewFactory> _viewFactory;
    Ref<GameObject> _presentersContainer;
    Ref<Instantiator> _instantiator;
};

class GoalInstancesPanel : public RequirementInstancesPanel {
    const RequirementInstances& ShownInstances() const override;
};

/// The goals on the heads-up display, whose views the room logic shows a batch at a time.
class GoalInstancesHudPanel final : public GoalInstancesPanel {
public:
    /// The views, in the order of the goals.
    const std::vector<Ref<GameObject>>& Goals() const { return _factoryViews; }
};

class LimitationsPanel final : public RequirementInstancesPanel {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    const RequirementInstances& ShownInstances() const override;

    Ref<LimitationsSystem> _limitationsSystem;
};

}
