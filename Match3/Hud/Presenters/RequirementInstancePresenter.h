#pragma once

#include "Core/Core.h"
#include "Core/Presenters/IPresenter.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Hud {

/// Base of what shows one running requirement: it updates when bound, when enabled and after every change.
class RequirementInstancePresenter : public BaseBehaviour, public IPresenter<Requirement::Instance> {
public:
    static void Describe(Type<RequirementInstancePresenter>& type);

    Ref<Requirement::Instance> RequirementInstance() const { return _requirementInstance; }
    void Initialize(const std::shared_ptr<Requirement::Instance>& model) override;

protected:
    void OnEnable() override { UpdateIfBound(); }
    virtual void OnRequirementStateChanged(Requirement::ModificationType /*modification*/) { UpdateIfBound(); }
    /// Called only while an instance is bound.
    virtual void UpdateView() = 0;

private:
    void UpdateIfBound();

    Ref<Requirement::Instance> _requirementInstance;
};

/// Marks the root of one instance's view.
class RequirementInstanceRootPresenter : public BaseBehaviour, public IPresenter<Requirement::Instance> {
public:
    static void Describe(Type<RequirementInstanceRootPresenter>& type);

    Ref<Transform> ProjectileOrigin() const { return _projectileOrigin; }
    Ref<Requirement::Instance> RequirementInstance() const { return _requirementInstance; }
    void Initialize(const std::shared_ptr<Requirement::Instance>& model) override { _requirementInstance = model; }

private:
    Ref<Transform> _projectileOrigin;
    Ref<Requirement::Instance> _requirementInstance;
};

class LimitationInstancePresenter : public RequirementInstanceRootPresenter {};

}
