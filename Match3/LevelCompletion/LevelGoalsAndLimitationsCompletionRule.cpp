/*
 * Turns the events of goals and limits into the state of the level. Goals move it to Succeeding
 * and then Succeeded, while a limit's modification starts an ending that becomes final once the
 * field is stable. Changes during play go through SetState, which also decides whether the rule
 * keeps listening and tells the outside. A refill can bring a failing or failed level back to
 * NotCompleted.
 */
#include "Match3/LevelCompletion/LevelGoalsAndLimitationsCompletionRule.h"

#include "Core/Debug/CheatPanel.h"
#include "Core/Debug/CheatPanelCategory.h"
#include "Engine/DebugGui/Gui.h"
#include "Engine/DebugGui/GuiSkin.h"
#include "Match3/FieldStabilization/FieldStabilizationOrder.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Levels/ILevelSelection.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/Requirements/IRoomLogic.h"
#include "Match3/Requirements/LimitationsSystem.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

using CompletionRule = LevelGoalsAndLimitationsCompletionRule;

KESTRANE_TYPE(LevelGoalsAndLimitationsCompletionRule);

void CompletionRule::Describe(Type<CompletionRule>& type) {
    type.Is<BaseBehaviour, ILevelCompletionRule, IInjectable>()
        .Field("_category", &CompletionRule::_category)
        .Field("_stabilizationOrder", &CompletionRule::_stabilizationOrder)
        .Field("_productPack", &CompletionRule::_productPack);
}

void CompletionRule::InjectDependencies(DependencyContainer& container) {
    _goalsSystem = container.Resolve<IGoalsSystem>();
    _limitationsSystem = container.Resolve<LimitationsSystem>();
    _cheatPanel = container.Resolve<CheatPanel>();
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _levelSelection = container.Resolve<ILevelSelection>();
    _roomLogicController = container.Resolve<IRoomLogic>();
    _productPackInstanceContainer = container.Resolve<ProductPackInstanceContainer>();
}

// Asks the goals only; the limits have no say in it.
bool CompletionRule::IsStable() const {
    return AreAllGoals(&Requirement::Instance::IsStable);
}

void CompletionRule::Awake() {
    // Uses the injected container, so the dependencies must be in place before Awake.
    _productPackInstance = _productPackInstanceContainer->GetInstance(_productPack);
}

void CompletionRule::OnEnable() {
    // With an empty list AreAllGoals would be true for every test, and the level would look won
    // without a move.
    if (_goalsSystem->Goals().empty()) {
        throw InvalidOperationError("Can't find any goals.");
    }
    // Assigned directly, because SetState returns early when the state is already NotCompleted and
    // would then skip Subscribe.
    _state = LevelCompletionState::NotCompleted;
    Subscribe();
    _cheatPanel->AddDrawer(_category, {this, &CompletionRule::DrawCheatGUI});
}

void CompletionRule::OnDisable() {
    Unsubscribe();
    _cheatPanel->RemoveDrawer(_category, {this, &CompletionRule::DrawCheatGUI});
}

void CompletionRule::SetState(LevelCompletionState state) {
    // Stores the new state and compares the old one, so setting the same state twice raises no
    // second event.
    if (std::exchange(_state, state) == state) {
        return;
    }
    // Failed isn't over: the subscriptions stay, so that a refilled limit can still reach
    // OnLimitationChanged. Succeeded without all goals reached also keeps listening.
    const bool isOver = state == LevelCompletionState::Canceled ||
                        (state == LevelCompletionState::Succeeded && AreAllGoals(&Requirement::Instance::IsReached));
    // Going back to NotCompleted drops the handlers before adding them again, since they may still
    // be attached from before and would otherwise run twice per event.
    if (isOver || state == LevelCompletionState::NotCompleted) {
        Unsubscribe();
    }
    if (state == LevelCompletionState::NotCompleted) {
        Subscribe();
    }
    LevelCompletionStateChanged.Raise(state);
}

void CompletionRule::Subscribe() {
    for (const auto& goal : _goalsSystem->Goals()) {
        goal->Reaching += {this, &CompletionRule::OnGoalReaching};
        goal->Reached += {this, &CompletionRule::OnGoalReached};
    }
    for (const auto& limitation : _limitationsSystem->Limitations()) {
        limitation->Changed += {this, &CompletionRule::OnLimitationChanged};
    }
}

void CompletionRule::Unsubscribe() {
    for (const auto& goal : _goalsSystem->Goals()) {
        goal->Reaching -= {this, &CompletionRule::OnGoalReaching};
        goal->Reached -= {this, &CompletionRule::OnGoalReached};
    }
    for (const auto& limitation : _limitationsSystem->Limitations()) {
        limitation->Changed -= {this, &CompletionRule::OnLimitationChanged};
    }
}

bool CompletionRule::AreAllGoals(bool (Requirement::Instance::*test)() const) const {
    return std::ranges::all_of(_goalsSystem->Goals(), test);
}

void CompletionRule::OnGoalReaching(Requirement::Instance& /*goal*/) {
    // Whatever the state: the chips of the last move may still win a level that has run out of moves.
    if (AreAllGoals(&Requirement::Instance::IsReachingOrReached)) {
        SetState(LevelCompletionState::Succeeding);
    }
}

void CompletionRule::OnGoalReached(Requirement::Instance& /*goal*/) {
    // With three goals, the first two calls only give the pack; the third also finishes the level,
    // if the room logic allows it. The level index moves on after the Succeeded event has been
    // raised.
    if (AreAllGoals(&Requirement::Instance::IsReached) && _roomLogicController->LevelCanFinish()) {
        SetState(LevelCompletionState::Succeeded);
        _levelSelection->NextLevelIndex();
    }
    Required(_productPackInstance).GiveForFree();
}

void CompletionRule::OnLimitationChanged(Requirement::ModificationType modification) {
    using enum LevelCompletionState;
    using Modification = Requirement::ModificationType;
    if (modification == Modification::Refilled && (_state == Failing || _state == Failed)) {
        // A check still waiting from Failing would find NotCompleted when the field settles, which
        // isn't a win, and would turn the refilled level into Failed.
        _fieldStabilizationSystem->RemoveStabilizationHandler(
            {this, &CompletionRule::OnFieldStabilizedOnLevelEndingCheck});
        SetState(NotCompleted);
    } else if (modification == Modification::LevelFailed && _state == NotCompleted) {
        // Starts from NotCompleted only, so a second limit running out during Failing changes
        // nothing and adds no second stabilization handler.
        BeginEnding(Failing, true, Failed);
    } else if (modification == Modification::LevelSucceeded && _state == NotCompleted) {
        BeginEnding(Succeeding, _roomLogicController->LevelCanFinish(), Succeeded);
    }
}

void CompletionRule::BeginEnding(LevelCompletionState pending, bool canFinish, LevelCompletionState outcome) {
    SetState(pending);
    // Both conditions are needed to finish at once. A moving field may still change the result, as
    // its last chips can complete the goals.
    if (canFinish && _fieldStabilizationSystem->IsFieldStable()) {
        SetState(outcome);
    } else {
        _fieldStabilizationSystem->AddStabilizationHandler({this, &CompletionRule::OnFieldStabilizedOnLevelEndingCheck},
                                                           _stabilizationOrder);
    }
}

void CompletionRule::OnFieldStabilizedOnLevelEndingCheck() {
    using enum LevelCompletionState;
    // Removed first, so each wait is answered once.
    _fieldStabilizationSystem->RemoveStabilizationHandler({this, &CompletionRule::OnFieldStabilizedOnLevelEndingCheck});
    // The state may have changed during the wait. If it is still Failing, the level becomes
    // Failed; if the last chips brought all goals to reaching, it went from Failing to Succeeding
    // and is won here.
    const bool isWon = _state == Succeeding || (_state == Succeeded && _roomLogicController->LevelCanFinish());
    SetState(isWon ? Succeeded : Failed);
}

void CompletionRule::DrawCheatGUI(const Rect& /*area*/, const GuiSkin& /*skin*/) {
    // Neither button sets the level state itself; that is left to the events of the requirements.
    const auto drawButton = [this](const char* label, const RequirementInstances& requirements) {
        if (Gui::Button(label)) {
            for (const auto& requirement : requirements) {
                requirement->SetReached();
            }
            _cheatPanel->Hide();
        }
    };
    drawButton("Lose level", _limitationsSystem->Limitations());
    drawButton("Complete level", _goalsSystem->Goals());
}

}
