#pragma once

#include "Core/Core.h"
#include "Match3/Hud/Presenters/RequirementInstancePresenter.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Hud {

class RequirementViewProvider;

/// Marks the spot on the heads-up display where a goal's chips land, while it is enabled.
class RequirementProvider final : public RequirementInstancePresenter, public virtual IInjectable {
public:
    static void Describe(Type<RequirementProvider>& type);

    void InjectDependencies(DependencyContainer& container) override;

    Ref<Transform> FlyObject() const { return _flyObject; }
    Ref<Requirement::Instance> Instance() const { return RequirementInstance(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView() override {}

    Ref<Transform> _flyObject;
    Ref<RequirementViewProvider> _requirementViewProvider;
};

/// Tells a flying chip where its goal is shown. Projectiles fly as its children.
class RequirementViewProvider final : public BaseBehaviour {
public:
    void AddProvider(Ref<RequirementProvider> provider);
    void RemoveProvider(Ref<RequirementProvider> provider) { std::erase(_providers, provider); }
    Ref<RequirementProvider> GetRequirementObject(Ref<Requirement::Instance> instance) const;

private:
    std::vector<Ref<RequirementProvider>> _providers;
};

}
