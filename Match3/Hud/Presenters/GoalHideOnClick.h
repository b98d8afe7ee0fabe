#pragma once

#include "Core/Core.h"
#include "Match3/Hud/Presenters/RequirementInstancePresenter.h"

namespace Kestrane::Match3::Runtime::inline Hud {

/// Hides parts of a goal's view when its part of the room is repaired.
class GoalHideOnClick final : public RequirementInstancePresenter {
public:
    static void Describe(Type<GoalHideOnClick>& type);

    void SetReachedActivated() const;

    std::vector<Ref<GameObject>> objectsToHideWhenBtnPressed;

private:
    void UpdateView() override {}
};

}
