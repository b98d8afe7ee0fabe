/*
 * Binds a view to one running requirement and keeps it current. Initialize stores the instance,
 * subscribes to its changes and updates at once; later changes and enabling go through the same
 * guarded update. The root presenter only stores its instance and listens to nothing.
 */
#include "Match3/Hud/Presenters/RequirementInstancePresenter.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(RequirementInstanceRootPresenter);
KESTRANE_TYPE(LimitationInstancePresenter, RequirementInstanceRootPresenter);

void RequirementInstancePresenter::Describe(Type<RequirementInstancePresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<Requirement::Instance>>();
}

void RequirementInstancePresenter::Initialize(const std::shared_ptr<Requirement::Instance>& model) {
    _requirementInstance = model;
    _requirementInstance->Changed += {this, &RequirementInstancePresenter::OnRequirementStateChanged};
    UpdateIfBound();
}

void RequirementInstancePresenter::UpdateIfBound() {
    // OnEnable can run before Initialize, when there is no instance yet. The second test stops a
    // change event that arrives after this object was destroyed.
    if (_requirementInstance && !IsDestroyed()) {
        UpdateView();
    }
}

void RequirementInstanceRootPresenter::Describe(Type<RequirementInstanceRootPresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<Requirement::Instance>>().Field(
        "_projectileOrigin", &RequirementInstanceRootPresenter::_projectileOrigin);
}

}
