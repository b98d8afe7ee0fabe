#pragma once

#include "Core/Core.h"
#include "Match3/Hud/Presenters/RequirementInstancePresenter.h"

namespace Kestrane::Match3::Runtime::inline Hud {

/// Shows one view while a requirement is open and another once it is reached.
class ReachedStateSwitcher final : public RequirementInstancePresenter {
public:
    static void Describe(Type<ReachedStateSwitcher>& type);

private:
    void Awake() override;
    void UpdateView() override;
    static void SetViewShown(Ref<GameObject> view, bool isShown);

    Ref<GameObject> _notReachedStateView;
    Ref<GameObject> _reachedStateView;
    /// Raised on every update while it is reached.
    CallList<> _reached;
};

}
