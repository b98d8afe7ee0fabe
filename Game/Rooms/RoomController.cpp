/*
 * Switches a room's parts between hidden, broken and repaired, and counts the repairs still due.
 * RoomLogicController sets two counters, one for the open batch and one for the whole level, and a
 * repair through RepareById or FinalRepare lowers both once. Whether a part is repaired is read
 * from its objects being active; goals with nothing to show are remembered in a set instead.
 * RepareNextEnvironment walks the parts with its own iterator, apart from the counters.
 */
#include "Game/Rooms/RoomController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Button.h"

namespace Kestrane::Game::Runtime::inline Rooms {

namespace {

void PlayIfAnimated(const Ref<GameObject>& object, const std::string& clip) {
    if (const Ref<Animator> animator = object->GetComponent<Animator>()) {
        animator->Play(clip);
    }
}

}

void RoomEnvironmentStruct::Describe(Type<RoomEnvironmentStruct>& type) {
    type.Field("broken", &RoomEnvironmentStruct::broken)
        .Field("repared", &RoomEnvironmentStruct::repared)
        .Field("goal", &RoomEnvironmentStruct::goal)
        .Field("goalTrans", &RoomEnvironmentStruct::goalTrans);
}

KESTRANE_TYPE(RoomController);

void RoomController::Describe(Type<RoomController>& type) {
    type.Is<BaseBehaviour, IInitable>().Field("environments", &RoomController::_environments);
}

void RoomController::Init() {
    for (const RoomEnvironmentStruct& environment : _environments) {
        SetActive(environment.broken, false);
        SetActive(environment.repared, false);
    }
    // Only the step-by-step walk is reset; the two counters and the set of counted goals keep
    // their values.
    _iterator = 0;
}

// An index without an entry is ignored, since a level may have more goals than the room has parts.
void RoomController::HideAllById(int index) {
    if (HasEntry(index)) {
        SetActive(_environments[index].broken, false);
        SetActive(_environments[index].repared, false);
    }
}

void RoomController::ShowBrokenById(int index) {
    if (HasEntry(index)) {
        SetActive(_environments[index].broken, true);
        SetActive(_environments[index].repared, false);
    }
}

void RoomController::RepareById(int index, const Action<>& reached, const Action<>& hide) {
    // True for an index out of range as well as for a part whose repaired list is empty.
    if (!HasRepairedObjects(index)) {
        // Nothing to show, but the goal must still count, or the level could never be won.
        if (_countedWithoutPart.insert(index).second) {
            --_btnPressBuffer;
            --_btnPressedSummary;
            if (hide) {
                hide();
            }
            if (reached) {
                reached();
            }
        }
        return;
    }
    // Reached goals are passed in again on later rounds, and a second pass must not lower the
    // counters or run the callbacks.
    if (AreRepairedObjectsActive(index)) {
        return;
    }
    if (const Ref<GameObject>& marker = _environments[index].goal; marker && !marker->GetComponent<Button>()) {
        marker->AddComponent<Button>();
    }
    if (hide) {
        hide();
    }
    FinalRepare(reached, index);
}

void RoomController::FinalRepare(const Action<>& reached, int index) {
    // Checked again because this method is public and can be called without RepareById.
    if (!HasRepairedObjects(index) || AreRepairedObjectsActive(index)) {
        return;
    }
    // Lowered before `reached` runs, so that a handler asking whether the batch is done already
    // sees this repair.
    --_btnPressBuffer;
    --_btnPressedSummary;
    const RoomEnvironmentStruct& environment = _environments[index];
    SetActive(environment.repared, true);
    for (const Ref<GameObject>& object : environment.broken) {
        // An animated object stays active to play its hiding state; switching it off here would
        // cut that short.
        if (object->GetComponent<Animator>()) {
            PlayIfAnimated(object, "Hide");
        } else {
            object->SetActive(false);
        }
    }
    // Comes after the repaired objects are switched on, since an animator does not play on an
    // inactive object.
    for (const Ref<GameObject>& object : environment.repared) {
        PlayIfAnimated(object, "ShowUp");
    }
    if (reached) {
        reached();
    }
}

void RoomController::RepareNextEnvironment() {
    if (_iterator < EnvironmentCount()) {
        SetActive(_environments[_iterator].broken, false);
        SetActive(_environments[_iterator].repared, true);
    }
    // Moves on even past the last part, where the call shows nothing; Init sets it back to 0.
    ++_iterator;
}

// Each object gets its own animator but the same graph. No existing animator is looked for, so
// call this once for a room.
void RoomController::AddAnimatorForAll(const Ref<Animator>& animator) {
    if (!animator) {
        return;
    }
    const auto addTo = [&animator](const std::vector<Ref<GameObject>>& objects) {
        for (const Ref<GameObject>& object : objects) {
            object->AddComponent<Animator>()->SetGraph(animator->Graph());
        }
    };
    for (const RoomEnvironmentStruct& environment : _environments) {
        addTo(environment.repared);
    }
    for (const RoomEnvironmentStruct& environment : _environments) {
        addTo(environment.broken);
    }
}

Ref<Transform> RoomController::GetGoalTransById(int index) const {
    return HasEntry(index) ? _environments[index].goalTrans : nullptr;
}

Ref<Transform> RoomController::GetBrokenTransById(int index) const {
    return HasEntry(index) && !_environments[index].broken.empty() ? _environments[index].broken.front()->GetTransform()
                                                                   : nullptr;
}

void RoomController::AddListenerToBtn(int index, const Action<>& action) {
    if (!HasEntry(index) || !_environments[index].goal) {
        return;
    }
    const Ref<GameObject>& marker = _environments[index].goal;
    Ref<Button> button = marker->GetComponent<Button>();
    if (!button) {
        button = marker->AddComponent<Button>();
    }
    // Adds to the listeners already there and replaces none.
    button->Clicked += action;
}

bool RoomController::IsRepaired(int index) const {
    // The range and empty list are checked first, because all_of is true for an empty list and
    // would report a part with nothing to show as repaired.
    return HasRepairedObjects(index) ? AreRepairedObjectsActive(index) : _countedWithoutPart.contains(index);
}

bool RoomController::AreRepairedObjectsActive(int index) const {
    return std::ranges::all_of(_environments[index].repared,
                               [](const Ref<GameObject>& object) { return object->IsActiveSelf(); });
}

void RoomController::SetActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        object->SetActive(active);
    }
}

}
