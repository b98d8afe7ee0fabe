/*
 * Hides a fixed set of objects when its registered method is called. Changes to the requirement
 * hide nothing, as the view update is empty.
 */
#include "Match3/Hud/Presenters/GoalHideOnClick.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(GoalHideOnClick);

void GoalHideOnClick::Describe(Type<GoalHideOnClick>& type) {
    type.Is<RequirementInstancePresenter>()
        .Field("objectsToHideWhenBtnPressed", &GoalHideOnClick::objectsToHideWhenBtnPressed)
        .Method("SetReachedActivated", &GoalHideOnClick::SetReachedActivated);
}

void GoalHideOnClick::SetReachedActivated() const {
    for (const Ref<GameObject>& object : objectsToHideWhenBtnPressed) {
        // Nothing here shows them again.
        object->SetActive(false);
    }
}

}
