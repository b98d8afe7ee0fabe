/*
 * Runs a level's goals in batches and shows each batch as broken parts of the room. InitRoom takes
 * the spawned room, hides everything and opens the first batch. RepareAviableEnvironments repairs
 * the parts of reached goals, which lowers the room's counters, and ActivateNextGoals then updates
 * the progress and opens more once the batch is done. Goal, view and room part share one index,
 * and _mainIterator is the next goal to open.
 */
#include "Game/Rooms/RoomLogicController.h"

#include "Game/Rooms/RoomAnimationController.h"
#include "Game/Rooms/RoomController.h"
#include "Game/Rooms/RoomUiFollowers.h"
#include "Match3/Hud/Presenters/GoalHideOnClick.h"
#include "Match3/Hud/RequirementInstancesPanel.h"
#include "Match3/Hud/RoomNewUI.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/Requirements/IGoalsSystem.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(RoomLogicController);

void RoomLogicController::Describe(Type<RoomLogicController>& type) {
    type.Is<BaseBehaviour, IRoomLogic, IInjectable, IDisposable>()
        .Field("goalsPerIter", &RoomLogicController::_goalsPerIter)
        .Method("InitiateGoals", &RoomLogicController::InitiateGoals)
        .Method("RepareEnvironment", &RoomLogicController::RepareEnvironment);
}

void RoomLogicController::InjectDependencies(DependencyContainer& container) {
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
    _goalsSystem = container.Resolve<IGoalsSystem>();
    _goalInstancesPanel = container.Resolve<GoalInstancesHudPanel>();
    _roomNewUI = container.Resolve<RoomNewUI>();
    _roomAnimationController = container.Resolve<RoomAnimationController>();
}

void RoomLogicController::OnEnable() {
    // Added and removed with the same object and method, so that OnDisable takes off the handler
    // that was put on here.
    _levelCompletionSystem->AddLevelSucceededEventHandler({this, &RoomLogicController::OnLevelSucceeded},
                                                          LevelSucceededOrder);
}

void RoomLogicController::OnDisable() {
    _levelCompletionSystem->RemoveLevelSucceededEventHandler({this, &RoomLogicController::OnLevelSucceeded});
}

void RoomLogicController::InitRoom(Ref<RoomController> room) {
    // The first room stays: while one is held, a further call changes nothing.
    if (_currentRoom) {
        return;
    }
    _currentRoom = room;
    const RequirementInstances goals = _goalsSystem->Goals();
    for (int index = 0; index < std::ssize(goals); ++index) {
        // Everything starts disabled and hidden, so that ActivateNextGoals finds no open goal and
        // treats the batch as done.
        goals[index]->SetEnabled(false);
        if (const Ref<GameObject> view = GoalView(index)) {
            view->SetActive(false);
        }
        room->HideAllById(index);
    }
    const auto& views = _goalInstancesPanel->Goals();
    for (int index = 0; index < std::ssize(views); ++index) {
        // Inactive children are searched too, because the views have just been switched off.
        if (const auto follower = views[index]->GetComponentInChildren<RoomUiTransformFollower>(Inactive::Include)) {
            follower->FollowTo = room->GetGoalTransById(index);
        }
    }
    // Must be set before ActivateNextGoals, which reads 0 as all goals repaired and would hide the
    // room's interface.
    room->SetBtnPressedSummary(std::ssize(goals));
    _roomNewUI->ShowRoomUI();
    _mainIterator = 0;
    ActivateNextGoals();
    _roomNewUI->SetSliderCoef(0);
    room->AddAnimatorForAll(_roomAnimationController->GetRoomAnimator());
}

void RoomLogicController::RepareAviableEnvironments(const Action<>& reached) {
    if (!_currentRoom) {
        return;
    }
    // A repair raises the goal's events, whose handlers may open the next batch: walk a copy.
    const RequirementInstances goals = _goalsSystem->Goals();
    for (int index = 0; index < std::ssize(goals); ++index) {
        // The room is tested on each pass, as a handler run by the previous repair may have
        // cleared it.
        if (!goals[index]->IsReached() || !_currentRoom) {
            continue;
        }
        // Stays empty when the goal has no view or no hider; RepareById then skips it and still
        // repairs the part.
        Action<> hide;
        if (const Ref<GameObject> view = GoalView(index)) {
            if (const auto hider = view->GetComponentInChildren<GoalHideOnClick>(Inactive::Include)) {
                hide = {hider, &GoalHideOnClick::SetReachedActivated};
            }
        }
        _currentRoom->RepareById(index, reached, hide);
    }
}

void RoomLogicController::ActivateNextGoals() {
    const Ref<RoomController> room = _currentRoom;
    if (!room) {
        return;
    }
    const int count = GoalCount();
    // The share of goals already repaired: with 5 goals and 2 left, 1 - 2/5 = 0.6. A level without
    // goals counts as full, which also avoids dividing by zero.
    _roomNewUI->SetSliderCoef(
        count == 0 ? 1.0F : 1.0F - static_cast<float>(room->BtnPressedSummary()) / static_cast<float>(count));
    if (room->BtnPressedSummary() == 0) {
        _roomNewUI->HideRoomUI();
    }
    // The progress above is updated on each call, but the goals are left alone until the whole
    // batch is finished.
    if (!IsBatchDone()) {
        return;
    }
    const RequirementInstances goals = _goalsSystem->Goals();
    // Closes the finished batch. After the last one the loop below opens nothing, and all goals
    // stay disabled.
    for (int index = 0; index < std::ssize(goals); ++index) {
        goals[index]->SetEnabled(false);
        if (const Ref<GameObject> view = GoalView(index)) {
            view->SetActive(false);
        }
    }
    // With 5 goals and 2 per batch, the calls open 0 and 1, then 2 and 3, then 4 alone.
    for (int opened = 0; opened < _goalsPerIter && _mainIterator < std::ssize(goals); ++opened) {
        room->ShowBrokenById(_mainIterator);
        goals[_mainIterator]->SetEnabled(true);
        if (const Ref<GameObject> view = GoalView(_mainIterator)) {
            view->SetActive(true);
        }
        // One repair is owed for each goal opened, and RoomController takes it off again when the
        // part is repaired or counted.
        room->SetBtnPressBuffer(room->BtnPressBuffer() + 1);
        ++_mainIterator;
    }
}

// Sends the cursor back to goal 0; goals are opened here only if the current batch is done.
void RoomLogicController::InitiateGoals() {
    _mainIterator = 0;
    ActivateNextGoals();
}

void RoomLogicController::RepareEnvironment() {
    if (_currentRoom) {
        _currentRoom->RepareNextEnvironment();
    }
}

Routine RoomLogicController::DelayCall() {
    const int count = _currentRoom ? _currentRoom->EnvironmentCount() : 0;
    for (int step = 0; step < count; ++step) {
        co_await WaitForSeconds(RepairDelaySeconds);
        // The room is looked up again after each wait, since it may have gone meanwhile; the
        // number of steps stays as counted at the start.
        if (_currentRoom) {
            _currentRoom->RepareNextEnvironment();
        }
    }
}

// Needs a current room, which ActivateNextGoals has checked. Both tests matter: a goal can be
// reached while its part is still unrepaired, and then the buffer is above 0.
bool RoomLogicController::IsBatchDone() const {
    if (!_currentRoom->AllBtnBufferPressed()) {
        return false;
    }
    return std::ranges::all_of(_goalsSystem->Goals(), [](const std::shared_ptr<Requirement::Instance>& goal) {
        return !goal->IsEnabled() || goal->IsReached();
    });
}

int RoomLogicController::GoalCount() const {
    return static_cast<int>(_goalsSystem->Goals().size());
}

Ref<GameObject> RoomLogicController::GoalView(int index) const {
    const auto& views = _goalInstancesPanel->Goals();
    // There may be fewer views than goals, so callers must expect null.
    return index >= 0 && index < std::ssize(views) ? views[index] : nullptr;
}

}
