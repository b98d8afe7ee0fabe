/*
 * Splits the work in two: the base class owns the views and their lifetime, and a subclass only
 * says which requirements to list.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Match3::Runtime::inline Hud {
class RequirementViewFactory;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class Requirement;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Shows a view of each of some requirement assets while it is enabled.
class RequirementsPanel : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<RequirementsPanel>& type);

    // An override has to call this version too, since it supplies the instantiator that creates
    // and disposes of the views.
    void InjectDependencies(DependencyContainer& container) override;

protected:
    // Called once per OnEnable. It returns by value, so the loop there runs over its own list.
    virtual std::vector<std::shared_ptr<Requirement>> Requirements() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<RequirementViewFactory> _viewFactory;
    Ref<Instantiator> _instantiator;
    // Filled by OnEnable and emptied by OnDisable.
    std::vector<Ref<GameObject>> _views;
};

/// Lists the current level's goals.
class GoalsPanel final : public RequirementsPanel {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    std::vector<std::shared_ptr<Requirement>> Requirements() const override;

    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
};

}
